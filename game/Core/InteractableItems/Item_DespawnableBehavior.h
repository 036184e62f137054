#pragma once
// Lets an item leave play: an optional effect at its position, then back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"

namespace Core::InteractableItems {

class Item_DespawnableBehavior : public Engine::Behaviour, public IDespawnableBehavior {
 public:
  // Spawned from the pool at the item's position; none means no effect.
  Engine::Template despawnVFX;

  Engine::Event<Item_DespawnableBehavior*> OnDespawned;

  void PlayDespawnVFX() override;
  void Despawn() override;
};

}  // namespace Core::InteractableItems
