#pragma once
// A float modifier that counts its seconds on the shared routine runner while the game runs and
// ends itself when the count reaches its duration; the count is what it saves.
#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ITimeModifier.h"

namespace Core::StatsSystem::Stats {

class TimeFloatModifier : public FloatModifier, public ITimeModifier {
 public:
  ModifierWorkTimePart timeSettings;
  ModifierWorkTimePart currentTimeSettings;
  Engine::Event<ITimeModifier*, int> onModifierTimeChange;
  Engine::Event<ITimeModifier*> onModifierTimeEnd;

  ~TimeFloatModifier() override;

  ModifierWorkTimePart& TimeSettings() override { return timeSettings; }
  ModifierWorkTimePart& CurrentTimeSettings() override { return currentTimeSettings; }
  Engine::Event<ITimeModifier*, int>& OnModifierTimeChange() override { return onModifierTimeChange; }
  Engine::Event<ITimeModifier*>& OnModifierTimeEnd() override { return onModifierTimeEnd; }

  void OnAddedModifier(StatBase* stat) override;
  void OnRemovedModifier(StatBase* stat) override;
  std::string GetJson() const override;
  void SetJson(const std::string& json) override;

  bool Equals(const ModifierBase& other) const override {
    return dynamic_cast<const TimeFloatModifier*>(&other) && FloatModifier::Equals(other);
  }
  std::unique_ptr<ModifierBase> Clone() const override;

  // "{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s" of a duration in seconds.
  static std::string FormatDuration(int seconds);

 protected:
  void CopyTimeTo(TimeFloatModifier& copy) const;

 private:
  Engine::Routine Tick();
  void StopTicking();

  Engine::RoutineHandle routine_;
  // Set while the routine runs one of its steps: a removal from inside that step must not stop
  // the routine under itself (it returns right after raising the end).
  bool ticking_ = false;
};

}  // namespace Core::StatsSystem::Stats
