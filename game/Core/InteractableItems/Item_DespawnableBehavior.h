#pragma once
// Lets an item leave play: an optional effect at its position, then back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"

namespace Core::InteractableItems::Items {

class Item_DespawnableBehavior : public Engine::Behaviour,
                                 public IInteractableItemBehavior,
                                 public IDespawnableBehavior {
 public:
  // Taken from the pool at the item's position; none means no effect.
  Engine::Template destroyVfxTemplate;

  Engine::Event<IDespawnableBehavior*>& OnDespawned() override { return onDespawned_; }
  void Init() override {}
  void Despawn() override;
  void PlayDespawnVFX() override;

 private:
  Engine::Event<IDespawnableBehavior*> onDespawned_;
};

}  // namespace Core::InteractableItems::Items
