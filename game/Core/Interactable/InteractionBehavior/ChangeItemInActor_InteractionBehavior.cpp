/*
 * Walks the swap list in order against the holder of the actor at the work place, taking each old
 * item out before its replacement goes in. The base start runs after the swaps, and the delayed
 * completion is kept in a tween so that destruction can cancel it.
 */
#include "game/Core/Interactable/InteractionBehavior/ChangeItemInActor_InteractionBehavior.h"

#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::InteractableItems::Items::Item;

void ChangeItemInActor_InteractionBehavior::DoNeedInteraction() {
  auto* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
  auto* holder = actor ? actor->ItemsHolder() : nullptr;
  for (const ChangeItemData& change : changeItemData) {
    // An entry with either side unset is skipped. With no actor or holder nothing is swapped, yet
    // the step still completes.
    if (!holder || !change.checkItemData || !change.changeToData) continue;
    Engine::Ptr<Item> old = holder->GetFirstItem(change.checkItemData->Type());
    if (!old) continue;
    // The new item takes its pose from the old one, so it is spawned before the old one is
    // removed.
    auto replacement = Engine::Pool::Spawn<Item>(change.changeToData->itemTemplate, old->transform()->position(),
                                                 old->transform()->rotation());
    holder->RemoveItem(old.get(), true, true, true);
    // A replaced item would otherwise stay in the scene for good, out of every holder.
    StepItems::DespawnOrReturn(*old, false);
    if (replacement) {
      replacement->Init();
      holder->AddItem(replacement.get(), true);
    }
    // Reached only after an item was taken out, so a kind that is not held does not use up the
    // single swap: with A and B listed and only B held, B is swapped.
    if (!isChangeAllItems) break;
  }
  InteractionBehaviorBase::DoNeedInteraction();
  pendingComplete_ = StepDelays::CompleteAfter(this);
}

void ChangeItemInActor_InteractionBehavior::OnDestroy() { StepDelays::Cancel(pendingComplete_); }

}  // namespace Core::Interactable::InteractionBehavior
