#pragma once
// Like an AndNode, but true at most checkCount times until reset: the counter moves on each true
// answer, so false checks do not use the allowance up.
#include "game/Features/Conditions/Nodes/LogicalOperators/LogicalOperatorBase.h"

namespace Core {

class CheckNTimesNode : public LogicalOperatorBase {
 public:
  int checkCount = 1;
  int currenctCheckCount = 0;

  bool CheckCondition() override {
    if (currenctCheckCount >= checkCount) return false;
    if (!AllTrue(nodesToCheck)) return false;
    ++currenctCheckCount;
    return true;
  }
  void ResetCondition() override {
    ResetAll(nodesToCheck);
    currenctCheckCount = 0;
  }
};

}  // namespace Core
