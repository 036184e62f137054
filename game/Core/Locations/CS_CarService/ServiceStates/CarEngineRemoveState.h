#pragma once
// Engine removal, automatic: the old engine comes out of the car along a curved path, pops, and
// the state completes a short delay later with nobody in the bay (about 1 + 0.5 + 0.8 s).
#include <memory>

#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"
#include "game/Core/Skins/MeshData.h"

class CarEngineRemoveState : public ::Core::CarService::CarPartState {
 public:
  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> itemsSpawner;
  // The old engine's look.
  std::shared_ptr<MeshData> meshData;
  Engine::Ptr<::ItemData> itemData;
  Engine::Vector3 interactableAreaOffset{0.0f, 0.0f, 1.0f};
  // The slot's shift from the engine part, in world axes.
  Engine::Vector3 slotOffset{0.2f, 0.0f, -0.3f};

  CarEngineRemoveState() { delayToCompleteEvent = 0.8f; }

  ::Core::InteractableItems::ItemHolder* ItemsHolder() const;

  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;

 protected:
  void Start() override;
  void Car_OnDespawn(Car* car) override;
};
