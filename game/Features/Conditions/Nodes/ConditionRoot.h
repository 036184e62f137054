#pragma once
// The top of a tree: answers as its one node does.
#include <memory>

#include "game/Features/Conditions/Nodes/ConditionNodeBase.h"

namespace Core {

class ConditionRoot : public ConditionNodeBase {
 public:
  std::shared_ptr<ConditionNodeBase> checkNode;

  bool CheckCondition() override { return checkNode && checkNode->CheckCondition(); }
  void ResetCondition() override {
    if (checkNode) checkNode->ResetCondition();
  }
};

}  // namespace Core
