#pragma once
// Whether a timer leaf's timer runs, compared with equalityValue.
#include <memory>

#include "game/Features/Conditions/Nodes/Conditions/TimerCompleteCondition.h"

namespace Core {

class IsTimerWorkCondition : public ConditionNodeBase {
 public:
  std::shared_ptr<TimerCompleteCondition> timerCompleteCondition;
  bool equalityValue = true;

  bool CheckCondition() override {
    return (timerCompleteCondition && timerCompleteCondition->IsWork()) == equalityValue;
  }
};

}  // namespace Core
