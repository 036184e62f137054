#pragma once
// Whether a saved-timer leaf holds a run that has not finished, compared with equalityValue.
#include <memory>

#include "game/Features/Conditions/Nodes/Conditions/SavableTimerCompleteCondition.h"

namespace Core {

class HasSavableTimerCondition : public ConditionNodeBase {
 public:
  std::shared_ptr<SavableTimerCompleteCondition> savableTimerCondition;
  bool equalityValue = true;

  bool CheckCondition() override {
    return (savableTimerCondition && savableTimerCondition->HasSavedTimer()) == equalityValue;
  }
};

}  // namespace Core
