#pragma once
// The game's countdown: whole seconds counted down by a routine on an owner component, one tick a
// second. While it runs it sits in the game clock's set of running timers, so that a long pause of
// the application can be taken off it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/dotnet/DateTime.h"
#include "engine/routines/Routine.h"

namespace Core::Helpers {

class Timer {
 public:
  explicit Timer(Engine::Component* owner);
  virtual ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Each carries the remaining time.
  Engine::Event<Timer*, Engine::TimeSpan> OnStart;
  Engine::Event<Timer*, Engine::TimeSpan> OnComplete;
  Engine::Event<Timer*, Engine::TimeSpan> OnUpdate;

  Engine::TimeSpan totalTime;
  Engine::TimeSpan remainTime;
  const Engine::TimeSpan oneSecond = Engine::TimeSpan(Engine::TicksPerSecond);
  Engine::Ptr<Engine::Component> owner;
  Engine::RoutineHandle timerRoutine;

  bool IsWork() const { return isWork_; }

  // False (and nothing changes) while the timer runs, or when its owner is gone.
  virtual bool Start(int timeInSeconds, bool ignoreTimeScale = false);
  virtual void Stop();
  virtual void Complete();
  virtual void AddTime(int seconds);
  virtual void RemoveTime(int seconds);
  // 1 - remain / total, not clamped. A timer that never had a length reads 1 when nothing is left
  // and 0 otherwise.
  virtual float GetRelativeProgress();
  // The game clock's correction after a long application pause.
  virtual void SyncTimeAfterApplicationPause(int pauseTimeInSeconds);
  // How the clock's set tells timers apart: a plain timer is only ever equal to itself.
  virtual bool Equals(const Timer& other) const { return this == &other; }

  Engine::TimeSpan RemainTime() const { return remainTime; }
  // remain / total clamped to 0..1; 0 for a timer without a length.
  float InversedNormalizedProgress() const;
  float NormalizedProgress() const { return 1.0f - InversedNormalizedProgress(); }

  static Engine::TimeSpan ConvertSecondsToTimeSpan(int seconds);

  // Reads as not alive once the timer is destroyed, for views that outlive the timers they show.
  const std::shared_ptr<Engine::Lifetime>& lifetime() const { return lifetime_; }

 protected:
  bool isWork_ = false;
  std::shared_ptr<Engine::Lifetime> lifetime_ = std::make_shared<Engine::Lifetime>();

 private:
  Engine::Routine TimerRoutine(bool ignoreTimeScale);
};

}  // namespace Core::Helpers
