#pragma once
// A node that takes part in the execution flow.
#include <vector>

namespace Core::BlueprintGraphLibrary {

class IConditionalNode {
 public:
  virtual ~IConditionalNode() = default;
  // The conditional nodes to run after this one, in the order they are pushed.
  virtual std::vector<IConditionalNode*> GetExecutedNodes() = 0;
};

}  // namespace Core::BlueprintGraphLibrary
