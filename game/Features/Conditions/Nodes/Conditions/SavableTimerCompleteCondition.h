#pragma once
// The timer leaf with a run saved under timerUniqueID on the game clock: an unfinished run is
// resumed at the first check (also after a restart), a finished one gives way to a new run.
#include <memory>
#include <string>

#include "game/Features/Conditions/Nodes/Conditions/TimerCompleteCondition.h"
#include "game/Helpers/Timer/SavableTimer.h"

namespace Core {

class SavableTimerCompleteCondition : public TimerCompleteCondition {
 public:
  std::string timerUniqueID;
  std::unique_ptr<Helpers::SavableTimer> savableTimer;

  bool CheckCondition() override;
  void ResetCondition() override;
  bool IsWork() const override { return savableTimer && savableTimer->IsWork(); }
  // Before its first check in this run the leaf reads its record, so a pause that an earlier run
  // left going is seen without arming a new one.
  bool HasSavedTimer() const;
  // Drops any held timer and begins a fresh run of waitSeconds, whatever the record held.
  void StartNewRun();

 private:
  void MakeTimer();
};

}  // namespace Core
