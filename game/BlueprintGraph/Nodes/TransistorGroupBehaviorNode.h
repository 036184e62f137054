#pragma once
// A transistor-group step of the scene, and the node that sets its "suitable" flag.
#include "engine/core/Object.h"
#include "engine/graph/Node.h"
#include "game/BlueprintGraph/Elements/ISerializeNode.h"
#include "game/BlueprintGraph/Nodes/LinearConditionalNode.h"
#include "game/Core/Interactable/InteractionBehavior/TransistorGroup_InteractionBehavior.h"

namespace Core::BlueprintGraphLibrary {

class TransistorGroupBehaviorNode : public Engine::Graph::Node, public ISerializeNode {
 public:
  using TransistorGroup = Core::Interactable::InteractionBehavior::TransistorGroup_InteractionBehavior;

  // Writes the group's flag directly, without completing it; the group looks at the flag after the run.
  class SetSuitable : public LinearConditionalNode {
   public:
    Engine::Ptr<TransistorGroup> In;
    bool Value = false;

    SetSuitable() {
      name = "Set Suitable";
      Input(In, "In");
      Input(Value, "Value");
    }

   protected:
    void Process() override {
      if (In) In->isAllSuitable = Value;
    }
  };

  Engine::Ptr<TransistorGroup> Out;

  TransistorGroupBehaviorNode() {
    name = "Transistor Group";
    Output(Out, "Out");
  }

  virtual bool InitializeNodeFromObject(TransistorGroup* value) {
    Out = value;
    return true;
  }
  void FromSerializedNodeOverwrite(SerializedNode& serializedNode) override {
    Out = serializedNode.ObjectFieldDeserialize("Out").As<TransistorGroup>();
  }
  void ToSerializedNode(SerializedNode& serializedNode) override {
    serializedNode.ObjectFieldSerialize("Out", Engine::Ptr<Engine::Object>(Out));
  }
};

}  // namespace Core::BlueprintGraphLibrary
