/*
 * Runs the count of a timed modifier as one routine: adding the modifier starts it, removing or
 * destroying it stops it, and each step either counts one second or raises the end. ticking_ marks
 * a step in progress, so that a removal caused by that step leaves the routine alone. The count
 * travels through saves and clones; the routine and the listeners do not.
 */
#include "game/Core/StatsSystem/Stats/Modifiers/TimeFloatModifier.h"

#include "engine/data/Json.h"
#include "engine/dotnet/Format.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::StatsSystem::Stats {

namespace {
struct TimeSaveData {
  int currentModifierTimeLeft = 0;
  ENGINE_JSON_FIELDS(TimeSaveData, currentModifierTimeLeft)
};
}  // namespace

TimeFloatModifier::~TimeFloatModifier() { StopTicking(); }

void TimeFloatModifier::OnAddedModifier(StatBase* stat) {
  ModifierBase::OnAddedModifier(stat);
  StopTicking();
  ticking_ = false;
  routine_ = Core::Infrastructure::CoroutineRunner::StartRoutine(Tick());
}

void TimeFloatModifier::OnRemovedModifier(StatBase* stat) {
  StopTicking();
  ModifierBase::OnRemovedModifier(stat);
}

void TimeFloatModifier::StopTicking() {
  if (ticking_ || !routine_.valid()) return;
  if (routine_.IsRunning()) Core::Infrastructure::CoroutineRunner::StopRoutine(routine_);
  routine_ = {};
}

Engine::Routine TimeFloatModifier::Tick() {
  while (true) {
    ticking_ = true;
    // Tested before counting: a duration of 3 shows 1, 2 and 3 at 0, 1 and 2 seconds and ends at 3
    // seconds. A count already at or past the duration ends in the first step.
    if (currentTimeSettings.modifierWorkTimeInSeconds >= timeSettings.modifierWorkTimeInSeconds) {
      // The owner removes this entry from inside the event: it is kept alive until every listener
      // has heard the end, and nothing of it is touched afterwards.
      const std::shared_ptr<ModifierBase> keep = weak_from_this().lock();
      onModifierTimeEnd.Invoke(this);
      co_return;
    }
    ++currentTimeSettings.modifierWorkTimeInSeconds;
    onModifierTimeChange.Invoke(this, currentTimeSettings.modifierWorkTimeInSeconds);
    ticking_ = false;
    co_await Engine::WaitForSeconds{1.0f};
  }
}

std::string TimeFloatModifier::GetJson() const {
  // The saved number is the seconds already counted: 40 of 60 leaves 20 to run after a load.
  return Engine::RecordJson::ToJson(TimeSaveData{currentTimeSettings.modifierWorkTimeInSeconds});
}

void TimeFloatModifier::SetJson(const std::string& json) {
  currentTimeSettings.modifierWorkTimeInSeconds =
      Engine::RecordJson::FromJson<TimeSaveData>(json).currentModifierTimeLeft;
}

std::unique_ptr<ModifierBase> TimeFloatModifier::Clone() const {
  auto copy = std::make_unique<TimeFloatModifier>();
  CopyTimeTo(*copy);
  return copy;
}

void TimeFloatModifier::CopyTimeTo(TimeFloatModifier& copy) const {
  CopyFloatTo(copy);
  copy.timeSettings = timeSettings;
  copy.currentTimeSettings = currentTimeSettings;
}

std::string TimeFloatModifier::FormatDuration(int seconds) {
  // 93784 seconds split into 1, 2, 3 and 4, shown as 01d:02h:03m:04s.
  const int days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, secs = seconds % 60;
  return Engine::Format("{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s", days, hours, minutes, secs);
}

}  // namespace Core::StatsSystem::Stats
