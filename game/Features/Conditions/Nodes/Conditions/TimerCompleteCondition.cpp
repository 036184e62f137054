#include "game/Features/Conditions/Nodes/Conditions/TimerCompleteCondition.h"

#include <string>

#include "engine/core/Log.h"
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
  if (savableTimer->HasUnreadableRecord()) {
    // Whether the wait had passed is unknown: it begins again rather than being taken as over.
    Engine::Log::Warning("The timer \"" + timerUniqueID + "\" cannot read its saved run; it waits its " +
                         std::to_string(waitSeconds) + " s again from now.");
    savableTimer->saveData = {};
    savableTimer->Start(waitSeconds, true);
    return false;
  }
  savableTimer->ResumeOrStart(waitSeconds, true);
  return false;
}

bool SavableTimerCompleteCondition::HasSavedTimer() const {
  if (savableTimer) return savableTimer->HasSavedTimer();
  // A record that cannot be read counts as a run under way: its first check begins it again.
  bool unreadable = false;
  const auto saved = Infrastructure::Saves::SaveLoadSystem::Load<Helpers::SavableTimer::SaveData>(timerUniqueID, unreadable);
  return unreadable || Helpers::SavableTimer::HasSavedRun(saved);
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
