#pragma once
// A node that keeps some of its values in the scene rather than in the shared graph asset.
#include "game/BlueprintGraph/Elements/SerializedNode.h"

namespace Core::BlueprintGraphLibrary {

class ISerializeNode {
 public:
  virtual ~ISerializeNode() = default;
  virtual void FromSerializedNodeOverwrite(SerializedNode& serializedNode) = 0;
  virtual void ToSerializedNode(SerializedNode& serializedNode) = 0;
};

}  // namespace Core::BlueprintGraphLibrary
