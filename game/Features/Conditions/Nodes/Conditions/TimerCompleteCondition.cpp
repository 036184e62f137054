#include "game/Features/Conditions/Nodes/Conditions/TimerCompleteCondition.h"

#include "game/Features/Conditions/Nodes/Conditions/SavableTimerCompleteCondition.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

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

void SavableTimerCompleteCondition::MakeTimer() {
  savableTimer = std::make_unique<Helpers::SavableTimer>(&Infrastructure::CoroutineRunner::Instance(), timerUniqueID);
}

bool SavableTimerCompleteCondition::CheckCondition() {
  if (savableTimer) return !savableTimer->IsWork();
  MakeTimer();
  savableTimer->ResumeOrStart(waitSeconds, true);
  return false;
}

bool SavableTimerCompleteCondition::HasSavedTimer() const {
  if (savableTimer) return savableTimer->HasSavedTimer();
  return Helpers::SavableTimer::HasSavedRun(Infrastructure::Saves::SaveLoadSystem::Load<Helpers::SavableTimer::SaveData>(timerUniqueID));
}

void SavableTimerCompleteCondition::StartNewRun() {
  ResetCondition();
  MakeTimer();
  savableTimer->saveData = {};
  savableTimer->Start(waitSeconds, true);
}

void SavableTimerCompleteCondition::ResetCondition() {
  TimerCompleteCondition::ResetCondition();
  if (savableTimer) savableTimer->Stop();
  savableTimer.reset();
}

}  // namespace Core
