#pragma once
// True when some child is; false with no children.
#include "game/Features/Conditions/Nodes/LogicalOperators/LogicalOperatorBase.h"

namespace Core {

class OrNode : public LogicalOperatorBase {
 public:
  bool CheckCondition() override { return AnyTrue(nodesToCheck); }
  void ResetCondition() override { ResetAll(nodesToCheck); }
};

}  // namespace Core
