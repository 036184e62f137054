#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "game/BlueprintGraph/Nodes/LinearConditionalNode.h"

namespace Core::BlueprintGraphLibrary {

// A node whose work ends later: the nodes after "executeAfter" run when it reports ProcessFinished.
class WaitableNode : public LinearConditionalNode {
 public:
  ConditionalLink executeAfter;
  Engine::Event<WaitableNode*> onProcessFinished;

  WaitableNode() { Output(executeAfter, "executeAfter", "Execute After", true); }

  void ProcessFinished() { onProcessFinished.Invoke(this); }
  std::vector<IConditionalNode*> GetExecuteAfterNodes() const { return ConditionalNodesOnPort("executeAfter"); }
};

}  // namespace Core::BlueprintGraphLibrary
