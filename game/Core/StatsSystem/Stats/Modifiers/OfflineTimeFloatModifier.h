#pragma once
// A time modifier whose end is a time on the game clock, so it runs on while the game is closed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/dotnet/DateTime.h"
#include "game/Core/StatsSystem/Stats/Modifiers/TimeFloatModifier.h"

namespace Infrastructure::Services {
class UserTimeTracker;
}

namespace Core::StatsSystem::Stats {

class OfflineTimeFloatModifier : public TimeFloatModifier {
 public:
  Engine::DateTime endTime;

  void OnAddedModifier(StatBase* stat) override;
  std::string GetJson() const override;
  void SetJson(const std::string& json) override;

  bool Equals(const ModifierBase& other) const override {
    return dynamic_cast<const OfflineTimeFloatModifier*>(&other) && TimeFloatModifier::Equals(other);
  }
  std::unique_ptr<ModifierBase> Clone() const override;

 private:
  Engine::DateTime Now();

  ::Infrastructure::Services::UserTimeTracker* userTimeTracker_ = nullptr;
  // The end read from a save; the re-add at load keeps it instead of starting the duration anew.
  std::optional<Engine::DateTime> savedEndTime_;
};

}  // namespace Core::StatsSystem::Stats
