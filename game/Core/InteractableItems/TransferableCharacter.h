#pragma once
// A customer that can be picked up and carried like an item. It sits on the customer's own object;
// its kind is Character unless a step or place changes it while the customer is carried.
#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/InteractableItems/Item.h"

namespace Core::InteractableItems::Tools {

class TransferableCharacter : public Core::InteractableItems::Items::Item {
 public:
  TransferableCharacter() { SetType(::ItemType::Character); }

  // The customer this item stands for: the first actor on this object or above it.
  Engine::Ptr<Core::Characters::Actors::Actor> actor;

  Core::Characters::Actors::Actor* Actor() const { return actor.get(); }

 protected:
  void Awake() override {
    if (!actor) actor = GetComponentInParent<Core::Characters::Actors::Actor>();
    // No spawner creates this item, so its parts are collected here; the data keeps its kind.
    Init();
  }
};

}  // namespace Core::InteractableItems::Tools
