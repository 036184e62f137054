#pragma once
// True when every child is; true with no children.
#include "game/Features/Conditions/Nodes/LogicalOperators/LogicalOperatorBase.h"

namespace Core {

class AndNode : public LogicalOperatorBase {
 public:
  bool CheckCondition() override { return AllTrue(nodesToCheck); }
  void ResetCondition() override { ResetAll(nodesToCheck); }
};

}  // namespace Core
