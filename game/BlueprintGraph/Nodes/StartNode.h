#pragma once
// Where a run begins: it has no execution input; every conditional node on its output runs next.
#include "engine/graph/Node.h"
#include "game/BlueprintGraph/Elements/ConditionalLink.h"
#include "game/BlueprintGraph/Elements/IConditionalNode.h"

namespace Core::BlueprintGraphLibrary {

class StartNode : public Engine::Graph::Node, public IConditionalNode {
 public:
  ConditionalLink executes;

  StartNode() {
    name = "Start";
    Output(executes, "executes", "Executes", true);
  }

  std::vector<IConditionalNode*> GetExecutedNodes() override {
    std::vector<IConditionalNode*> result;
    for (Engine::Graph::Node* n : GetOutputNodes())
      if (auto* c = dynamic_cast<IConditionalNode*>(n)) result.push_back(c);
    return result;
  }
};

}  // namespace Core::BlueprintGraphLibrary
