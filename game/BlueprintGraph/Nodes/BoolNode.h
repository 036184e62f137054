/*
 * Copies In to Out when processed; In is also the value saved to and loaded from the scene's
 * entry, under the name "In".
 */
#pragma once
// A bool constant whose value each scene stores for itself.
#include "engine/graph/Node.h"
#include "game/BlueprintGraph/Elements/ISerializeNode.h"

namespace Core::BlueprintGraphLibrary {

class BoolNode : public Engine::Graph::Node, public ISerializeNode {
 public:
  bool In = false;
  bool Out = false;

  BoolNode() {
    name = "Bool";
    Input(In, "In");
    Output(Out, "Out");
  }

  // An entry without "In" sets false, whatever the asset held.
  void FromSerializedNodeOverwrite(SerializedNode& serializedNode) override { In = serializedNode.BoolFieldDeserialize("In"); }
  void ToSerializedNode(SerializedNode& serializedNode) override { serializedNode.BoolFieldSerialize("In", In); }

 protected:
  void Process() override { Out = In; }
};

}  // namespace Core::BlueprintGraphLibrary
