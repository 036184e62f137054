#pragma once
// A carried customer's way out: when the carried item is despawned, the customer goes back to its
// task manager's despawn and the item's kind is reset for the next carry.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"

namespace Core::Characters::Actors {
class ActorTaskManager;
}
namespace Core::InteractableItems::Tools {
class TransferableCharacter;
}

namespace Core::InteractableItems::Items {

class Character_DespawnableBehavior : public Engine::Behaviour,
                                      public IInteractableItemBehavior,
                                      public IDespawnableBehavior {
 public:
  // Optional.
  Engine::Template destroyVfxTemplate;
  // Both taken from the same object when left empty.
  Engine::Ptr<::Core::Characters::Actors::ActorTaskManager> actorTaskManager;
  Engine::Ptr<::Core::InteractableItems::Tools::TransferableCharacter> transferableCharacter;

  Engine::Event<IDespawnableBehavior*>& OnDespawned() override { return onDespawned_; }
  void Init() override {}
  void Despawn() override;
  // The effect takes the character's rotation.
  void PlayDespawnVFX() override;

  void Awake() override;

 private:
  Engine::Event<IDespawnableBehavior*> onDespawned_;
};

}  // namespace Core::InteractableItems::Items
