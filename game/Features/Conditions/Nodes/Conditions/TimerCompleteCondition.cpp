#include "game/Features/Conditions/Nodes/Conditions/TimerCompleteCondition.h"

#include "game/Features/Conditions/Nodes/Conditions/SavableTimerCompleteCondition.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core {

bool TimerCompleteCondition::CheckCondition() {
  if (timer) return !timer->IsWork();
  timer = std::make_unique<Helpers::Timer>(&Infrastructure::CoroutineRunner::Instance());
  timer->Start(waitSeconds);
  return false;
}

void TimerCompleteCondition::ResetCondition() {
  if (timer) timer->Stop();
  timer.reset();
}

bool SavableTimerCompleteCondition::CheckCondition() {
  if (savableTimer) return !savableTimer->IsWork();
  savableTimer = std::make_unique<Helpers::SavableTimer>(&Infrastructure::CoroutineRunner::Instance(), timerUniqueID);
  savableTimer->ResumeOrStart(waitSeconds, true);
  return false;
}

void SavableTimerCompleteCondition::ResetCondition() {
  TimerCompleteCondition::ResetCondition();
  if (savableTimer) savableTimer->Stop();
  savableTimer.reset();
}

}  // namespace Core
