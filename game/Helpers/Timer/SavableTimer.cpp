#include "game/Helpers/Timer/SavableTimer.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::Helpers {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using Engine::TimeSpan;

namespace {
// Saved ticks come from the store, so a tampered record must not overflow the arithmetic.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}
int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
  return r;
}
}  // namespace

SavableTimer::SavableTimer(Engine::Component* owner, std::string uniqueID)
    : Timer(owner), uniqueID(std::move(uniqueID)) {
  saveData = SaveLoadSystem::Load<SaveData>(this->uniqueID, unreadableRecord_);
  ::Infrastructure::Services::Service::SetTo(userTimeTracker);
}

int64_t SavableTimer::ClockTicks() const { return userTimeTracker->CurrentDateTime().Ticks(); }

int SavableTimer::RemainTimeInSeconds() const {
  int64_t seconds = SaturatingSub(saveData.editEndDateTimeTicks, ClockTicks()) / Engine::TicksPerSecond;
  return static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

void SavableTimer::StartSavedTimer() {
  int remain = RemainTimeInSeconds();
  if (remain < 1)
    Complete();
  else
    Start(remain, true);
}

bool SavableTimer::Start(int timeInSeconds, bool ignoreTimeScale) {
  if (!Timer::Start(timeInSeconds, ignoreTimeScale)) return false;
  if (saveData.isCompleted || saveData.fixedEndDateTimeTicks < 1) {
    int64_t now = ClockTicks();
    saveData.startDateTimeTicks = now;
    saveData.fixedEndDateTimeTicks = saveData.editEndDateTimeTicks =
        now + static_cast<int64_t>(timeInSeconds) * Engine::TicksPerSecond;
  }
  saveData.isCompleted = false;
  Save();
  return true;
}

void SavableTimer::Complete() {
  saveData.isCompleted = true;
  Save();
  Timer::Complete();
}

void SavableTimer::AddTime(int seconds) { ChangeTime(seconds); }
void SavableTimer::RemoveTime(int seconds) { ChangeTime(-seconds); }

void SavableTimer::ChangeTime(int seconds) {
  if (!IsWork()) return;
  // Applied as minutes in single precision, as the end has always been moved.
  TimeSpan change = TimeSpan::FromMinutes(static_cast<float>(seconds) / 60.0f);
  saveData.editEndDateTimeTicks = SaturatingAdd(saveData.editEndDateTimeTicks, change.Ticks());
  Save();
  Stop();
  StartSavedTimer();
}

float SavableTimer::GetRelativeProgress() {
  if (remainTime.Ticks() == 0) return 0.0f;
  float T = static_cast<float>(TimeSpan(SaturatingSub(saveData.fixedEndDateTimeTicks, saveData.startDateTimeTicks)).TotalMinutes());
  float E = static_cast<float>(TimeSpan(SaturatingSub(saveData.editEndDateTimeTicks, saveData.startDateTimeTicks)).TotalMinutes());
  float R = static_cast<float>(remainTime.TotalMinutes());
  float progress = (T - E) / T + (1.0f - R / E);
  if (!(progress >= 0.0f)) return 0.0f;
  return std::min(progress, 1.0f);
}

void SavableTimer::SyncTimeAfterApplicationPause(int /*pauseTimeInSeconds*/) {
  Stop();
  StartSavedTimer();
}

bool SavableTimer::Equals(const Timer& other) const {
  auto* s = dynamic_cast<const SavableTimer*>(&other);
  return s && s->uniqueID == uniqueID;
}

void SavableTimer::Save() {
  SaveLoadSystem::Save(uniqueID, saveData);
  unreadableRecord_ = false;
}

}  // namespace Core::Helpers
