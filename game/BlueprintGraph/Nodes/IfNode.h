#pragma once
// A branch: the nodes on "true" or on "false" run next, by the condition.
#include "game/BlueprintGraph/Nodes/ConditionalNode.h"

namespace Core::BlueprintGraphLibrary {

class IfNode : public ConditionalNode {
 public:
  enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

  bool condition = false;
  ConditionalLink trueLink;
  ConditionalLink falseLink;
  // Shown in the editor; the branch does not use it.
  CompareFunction compareOperator = CompareFunction::Never;

  IfNode() {
    name = "If";
    Input(condition, "condition", "Condition");
    Output(trueLink, "true", "True", true);
    Output(falseLink, "false", "False", true);
  }

  std::vector<IConditionalNode*> GetExecutedNodes() override {
    return ConditionalNodesOnPort(condition ? "true" : "false");
  }
};

}  // namespace Core::BlueprintGraphLibrary
