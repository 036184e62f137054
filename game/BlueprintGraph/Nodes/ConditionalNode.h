#pragma once
// Base of the nodes that take part in the execution flow. The execution input is declared first,
// so it is the node's first port.
#include <string>
#include <vector>

#include "engine/graph/Node.h"
#include "game/BlueprintGraph/Elements/ConditionalLink.h"
#include "game/BlueprintGraph/Elements/IConditionalNode.h"

namespace Core::BlueprintGraphLibrary {

class ConditionalNode : public Engine::Graph::Node, public IConditionalNode {
 public:
  ConditionalLink executed;

  ConditionalNode() { Input(executed, "executed", "Executed", true); }

 protected:
  // The conditional nodes at the receiving end of the edges of the named output field, in edge order.
  std::vector<IConditionalNode*> ConditionalNodesOnPort(const std::string& fieldName) const {
    std::vector<IConditionalNode*> result;
    for (Engine::Graph::Port* port : GetPortsOfField(fieldName)) {
      if (port->direction() != Engine::Graph::PortDirection::Output) continue;
      for (Engine::Graph::Edge* e : port->GetEdges())
        if (auto* c = dynamic_cast<IConditionalNode*>(&e->inputNode())) result.push_back(c);
    }
    return result;
  }
};

}  // namespace Core::BlueprintGraphLibrary
