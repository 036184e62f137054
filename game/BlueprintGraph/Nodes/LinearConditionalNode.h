#pragma once
#include <vector>

#include "game/BlueprintGraph/Nodes/ConditionalNode.h"

namespace Core::BlueprintGraphLibrary {

// A conditional node with one execution output.
class LinearConditionalNode : public ConditionalNode {
 public:
  ConditionalLink executes;

  LinearConditionalNode() { Output(executes, "executes", "Executes", true); }

  std::vector<IConditionalNode*> GetExecutedNodes() override { return ConditionalNodesOnPort("executes"); }
};

}  // namespace Core::BlueprintGraphLibrary
