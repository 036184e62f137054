#pragma once
// Arms a game-time timer at its first check (answering false, even for no wait) and then holds
// once that timer has stopped.
#include <memory>

#include "game/Features/Conditions/Nodes/ConditionNodeBase.h"
#include "game/Helpers/Timer/Timer.h"

namespace Core {

class TimerCompleteCondition : public ConditionNodeBase {
 public:
  int waitSeconds = 0;
  std::unique_ptr<Helpers::Timer> timer;

  int WaitSeconds() const { return waitSeconds; }
  void SetWaitSeconds(int seconds) { waitSeconds = seconds < 0 ? 0 : seconds; }

  bool CheckCondition() override;
  void ResetCondition() override;
  virtual bool IsWork() const { return timer && timer->IsWork(); }
};

}  // namespace Core
