#pragma once
// One exchangeable part of a car (engine, battery, a wheel, the spoiler, a tuning part): the item
// it stands for and the mesh display the service states swap.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/MeshHolder.h"

class MeshData;

namespace Core::TrafficSystem {

class CarPart : public Engine::Behaviour {
 public:
  // Its type names the part.
  Engine::Ptr<ItemData> itemData;
  Engine::Ptr<::Core::Interactable::MeshHolder> meshHolder;

  ItemType Type() const { return itemData ? itemData->Type() : ItemType::None; }
  void SetMesh(const MeshData* meshData);
  // Back to what the holder showed at first.
  void ResetMesh();

  void Awake() override;
};

}  // namespace Core::TrafficSystem
