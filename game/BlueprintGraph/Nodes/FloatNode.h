/*
 * Passes In on to Out when processed, and exchanges In with the float values of the scene's entry
 * under the name "In".
 */
#pragma once
// A float constant whose value each scene stores for itself.
#include "engine/graph/Node.h"
#include "game/BlueprintGraph/Elements/ISerializeNode.h"

namespace Core::BlueprintGraphLibrary {

class FloatNode : public Engine::Graph::Node, public ISerializeNode {
 public:
  float In = 0.0f;
  float Out = 0.0f;

  FloatNode() {
    name = "Float";
    Input(In, "In");
    Output(Out, "Out");
  }

  // With no "In" stored the value becomes 0.0, not the one set in the asset.
  void FromSerializedNodeOverwrite(SerializedNode& serializedNode) override { In = serializedNode.FloatFieldDeserialize("In"); }
  void ToSerializedNode(SerializedNode& serializedNode) override { serializedNode.FloatFieldSerialize("In", In); }

 protected:
  void Process() override { Out = In; }
};

}  // namespace Core::BlueprintGraphLibrary
