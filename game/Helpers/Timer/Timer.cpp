#include "game/Helpers/Timer/Timer.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::Helpers {

using Engine::TimeSpan;
using ::Infrastructure::Services::UserTimeTracker;

Timer::Timer(Engine::Component* owner) : owner(owner) {}

Timer::~Timer() {
  lifetime_->alive = false;
  Engine::StopRoutine(timerRoutine);
  // The clock must never hold a timer that no longer exists.
  UserTimeTracker::ForgetTimer(this);
}

bool Timer::Start(int timeInSeconds, bool ignoreTimeScale) {
  if (isWork_) return false;
  if (!owner) {
    Engine::Log::Error("A timer cannot start: its owner component is gone.");
    return false;
  }
  isWork_ = true;
  totalTime = remainTime = ConvertSecondsToTimeSpan(timeInSeconds);
  // Registered before the first tick, so that a timer completing at once (0 seconds) leaves the
  // clock's set again through Stop instead of staying in it.
  UserTimeTracker::RegisterTimer(this);
  timerRoutine = owner->StartCoroutine(TimerRoutine(ignoreTimeScale));
  OnStart.Invoke(this, remainTime);
  return true;
}

void Timer::Stop() {
  if (timerRoutine.valid()) Engine::StopRoutine(timerRoutine);
  isWork_ = false;
  UserTimeTracker::UnregisterTimer(this);
}

void Timer::Complete() {
  Stop();
  OnComplete.Invoke(this, remainTime);
}

void Timer::AddTime(int seconds) { remainTime += ConvertSecondsToTimeSpan(seconds); }

void Timer::RemoveTime(int seconds) {
  TimeSpan span = ConvertSecondsToTimeSpan(seconds);
  if (span > remainTime)
    remainTime = TimeSpan::Zero();
  else
    remainTime -= span;
}

float Timer::GetRelativeProgress() {
  if (totalTime.Ticks() == 0) return remainTime.Ticks() > 0 ? 0.0f : 1.0f;
  return 1.0f - static_cast<float>(remainTime.TotalSeconds()) / static_cast<float>(totalTime.TotalSeconds());
}

void Timer::SyncTimeAfterApplicationPause(int pauseTimeInSeconds) { RemoveTime(pauseTimeInSeconds); }

float Timer::InversedNormalizedProgress() const {
  if (totalTime.Ticks() == 0) return 0.0f;
  float v = static_cast<float>(remainTime.TotalSeconds() / totalTime.TotalSeconds());
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

TimeSpan Timer::ConvertSecondsToTimeSpan(int seconds) {
  return TimeSpan::FromParts(0, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

Engine::Routine Timer::TimerRoutine(bool ignoreTimeScale) {
  for (;;) {
    if (remainTime <= TimeSpan::Zero()) {
      Complete();
      co_return;
    }
    remainTime -= oneSecond;
    if (remainTime < TimeSpan(1)) remainTime = TimeSpan::Zero();
    OnUpdate.Invoke(this, remainTime);
    if (ignoreTimeScale)
      co_await Engine::WaitForSecondsRealtime{1.0f};
    else
      co_await Engine::WaitForSeconds{1.0f};
  }
}

}  // namespace Core::Helpers
