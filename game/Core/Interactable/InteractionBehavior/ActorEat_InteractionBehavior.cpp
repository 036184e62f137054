/*
 * Runs the eating in two halves. Eat picks and reserves the item, applies the transfer mode and
 * starts the motion; a delayed call then removes that same item and completes the step. Both
 * halves share the item through the captured pointers, so the second never searches the holder
 * again.
 */
#include "game/Core/Interactable/InteractionBehavior/ActorEat_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::InteractableItems::ItemHolderBase;
using ::Core::InteractableItems::ItemSlot;
using ::Core::InteractableItems::Items::Item;

ItemHolderBase* ActorEat_InteractionBehavior::EatHolder() const { return SourceHolder(*this, removeSource, itemsHolder.get()); }

void ActorEat_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  Eat();
}

void ActorEat_InteractionBehavior::Eat() {
  Engine::Ptr<ItemHolderBase> holder(EatHolder());
  Engine::Ptr<ItemSlot> slot(holder ? holder->GetFirstAvailableSlot() : nullptr);
  // Empty when the holder, the slot or the slot's item is missing, so the code below has a single
  // pointer to test.
  Engine::Ptr<Item> item = slot ? slot->item : Engine::Ptr<Item>();
  if (item) {
    slot->Reserve(item.get());
    StepItems::ApplyTransferMode(*item, mode, isRevert, WorkActor());
  } else {
    // Nothing landed to eat: nothing is reserved or used, the customer only plays the motion.
    Engine::Log::Warning("Eating step " + gameObject()->name() + " finds no landed item to eat", this);
  }
  if (auto* character = WorkActor(); character && character->AnimatorController())
    character->AnimatorController()->PlayAnimation(animationSelector.StateName, animationSelector.AnimatorLayer,
                                                  animationSelector.Parameters, transitionSettings);
  Engine::Ptr<ActorEat_InteractionBehavior> self(this);
  // Holder, slot and item are checked separately because each may be gone once eatTime has passed.
  // Despawning comes last, since the holder and the slot still need the item to find their entry.
  pendingEnd_ = Engine::Tweening::DOVirtual::DelayedCall(eatTime, [self, holder, slot, item] {
    if (item) {
      if (holder) holder->RemoveItem(item.get(), true, true, true);
      if (slot) slot->Clear(item.get());
      StepItems::Despawn(*item, true);
    }
    if (self) self->CompleteInteraction();
  });
}

void ActorEat_InteractionBehavior::OnDestroy() {
  if (pendingEnd_.IsActive()) pendingEnd_.Kill();
}

}  // namespace Core::Interactable::InteractionBehavior
