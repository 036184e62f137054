#pragma once
// Answers true once, when all its children first are; then false until it is reset.
#include "game/Features/Conditions/Nodes/LogicalOperators/LogicalOperatorBase.h"

namespace Core {

class UntilTrue : public LogicalOperatorBase {
 public:
  bool isReturnedTrue = false;

  bool CheckCondition() override {
    if (isReturnedTrue) return false;
    isReturnedTrue = AllTrue(nodesToCheck);
    return isReturnedTrue;
  }
  void ResetCondition() override {
    ResetAll(nodesToCheck);
    isReturnedTrue = false;
  }
};

}  // namespace Core
