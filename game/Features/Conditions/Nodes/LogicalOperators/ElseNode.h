#pragma once
// The first list decides when it holds (all of it, or any of it); otherwise the else list answers
// the same way. A reset reaches the first list only.
#include "game/Features/Conditions/Nodes/LogicalOperators/LogicalOperatorBase.h"

namespace Core {

class ElseNode : public LogicalOperatorBase {
 public:
  CheckType checkType = CheckType::All;
  ConditionNodes elseNodesToCheck;

  bool CheckCondition() override {
    switch (checkType) {
      case CheckType::All: return AllTrue(nodesToCheck) || AllTrue(elseNodesToCheck);
      case CheckType::Or: return AnyTrue(nodesToCheck) || AnyTrue(elseNodesToCheck);
    }
    return false;
  }
  void ResetCondition() override { ResetAll(nodesToCheck); }
};

}  // namespace Core
