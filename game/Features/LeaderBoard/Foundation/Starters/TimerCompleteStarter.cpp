#include "game/Features/LeaderBoard/Foundation/Starters/TimerCompleteStarter.h"

#include "game/Infrastructure/CoroutineRunner.h"

namespace Core {

bool TimerCompleteStarter::IsCanStart() {
  if (timer) return !timer->IsWork();
  timer = std::make_unique<Helpers::Timer>(&Infrastructure::CoroutineRunner::Instance());
  subscription = timer->OnComplete.Add([this](Helpers::Timer*, Engine::TimeSpan) { Timer_OnComplete(); });
  timer->Start(waitSeconds);
  return false;
}

void TimerCompleteStarter::Timer_OnComplete() {
  if (timer && subscription) timer->OnComplete.Remove(subscription);
  subscription = 0;
  OnCanStart.Invoke();
}

}  // namespace Core
