#include "game/Core/Interactable/SellItemStand.h"

#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"

namespace Core::Interactable {

using Engine::Tweening::DOVirtual::DelayedCall;

void SellItemStand::GetItem() {
  if (Actor* actor = currentActor.get(); actor && actor->animator) actor->animator->PlayTakeFromMidAnimation();
  TakeItemInteractablePlace::GetItem();
}

void SellItemStand::TakeItem(Item* item) {
  if (!item) return;
  Engine::Ptr<Item> taken = item;
  Engine::Ptr<Actor> actor = currentActor;
  // Each call dies with the stand, so none runs on a destroyed counter.
  DelayedCall(
      takeDelay,
      [this, taken, actor] {
        Engine::Ptr<Core::InteractableItems::ITakeableBehavior> takeable;
        if (taken && actor && actor->characterVisual && taken->TryGetInteractableItemsBehavior(takeable)) {
          takeable->Take(actor->characterVisual->RightHand());
        }
        // Only the customer who took the item is sent off; one who came to the front since stays.
        DelayedCall(
            leaveDelay,
            [this, actor] {
              if (actor && currentActor == actor) LeaveActor();
            },
            true)
            .AddGuard(*this);
        DelayedCall(itemDestroyDelay, [this, taken] { DespawnItem(taken.get()); }, true).AddGuard(*this);
      },
      true)
      .AddGuard(*this);
}

}  // namespace Core::Interactable
