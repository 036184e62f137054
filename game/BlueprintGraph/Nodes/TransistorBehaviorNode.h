#pragma once
// A transistor step of the scene, and the node that reads its gate.
#include "engine/core/Object.h"
#include "engine/graph/Node.h"
#include "game/BlueprintGraph/Elements/ISerializeNode.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"

namespace Core::BlueprintGraphLibrary {

class TransistorBehaviorNode : public Engine::Graph::Node, public ISerializeNode {
 public:
  using Transistor = Core::Interactable::InteractionBehavior::Transistor_InteractionBehavior;

  // Reads the gate of the transistor on its input; false without one.
  class GetIsActive : public Engine::Graph::Node {
   public:
    Engine::Ptr<Transistor> In;
    bool Out = false;

    GetIsActive() {
      name = "Get IsActive";
      Input(In, "In");
      Output(Out, "Out");
    }

   protected:
    void Process() override { Out = In ? In->isActive : false; }
  };

  Engine::Ptr<Transistor> Out;

  TransistorBehaviorNode() {
    name = "Transistor Behavior";
    Output(Out, "Out");
  }

  virtual bool InitializeNodeFromObject(Transistor* value) {
    Out = value;
    return true;
  }
  // A stored object of another kind reads as none.
  void FromSerializedNodeOverwrite(SerializedNode& serializedNode) override {
    Out = serializedNode.ObjectFieldDeserialize("Out").As<Transistor>();
  }
  void ToSerializedNode(SerializedNode& serializedNode) override {
    serializedNode.ObjectFieldSerialize("Out", Engine::Ptr<Engine::Object>(Out));
  }
};

}  // namespace Core::BlueprintGraphLibrary
