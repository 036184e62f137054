#pragma once
// A scene object that each scene stores for itself (the graph asset cannot hold scene objects).
#include "engine/core/GameObject.h"
#include "engine/graph/Node.h"
#include "game/BlueprintGraph/Elements/ISerializeNode.h"

namespace Core::BlueprintGraphLibrary {

class SceneObjectNode : public Engine::Graph::Node, public ISerializeNode {
 public:
  Engine::Ptr<Engine::GameObject> Out;

  SceneObjectNode() {
    name = "Game Object";
    Output(Out, "Out");
  }

  // Made from a dragged object: keeps it.
  virtual bool InitializeNodeFromObject(Engine::GameObject* value) {
    Out = value;
    return true;
  }
  // A stored object of another kind reads as none.
  void FromSerializedNodeOverwrite(SerializedNode& serializedNode) override {
    Out = serializedNode.ObjectFieldDeserialize("Out").As<Engine::GameObject>();
  }
  void ToSerializedNode(SerializedNode& serializedNode) override {
    serializedNode.ObjectFieldSerialize("Out", Engine::Ptr<Engine::Object>(Out));
  }
};

}  // namespace Core::BlueprintGraphLibrary
