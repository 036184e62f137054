/*
 * Shows the finished item through a spawner and waits for its removal. The start subscribes to the
 * spawner, puts the holder's last slot at the reference model's pose, then spawns the item and
 * hides the listed objects. The removal event drops the subscription and completes the step.
 */
#include "game/Core/Interactable/InteractionBehavior/ItemAssemblyEnd_InteractionBehavior.h"

#include "engine/core/Transform.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::InteractableItems::Items::Item;
using ::Core::InteractableItems::Items::ItemSpawner;

void ItemAssemblyEnd_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (itemSpawner) {
    // A repeated start drops the earlier subscription first, so one removal completes the step
    // once.
    Unsubscribe();
    subscribed_ = itemSpawner;
    removedId_ = itemSpawner->OnItemRemoved.Add([this](ItemSpawner*, Item*) { ItemSpawner_OnItemRemoved(); }, this);
    auto holder = itemSpawner->ItemsHolder();
    // itemOffset is added in world axes, so the model's rotation does not turn it.
    if (holder && !holder->Slots().empty() && holder->Slots().back() && referenceModel)
      holder->Slots().back()->transform()->SetPositionAndRotation(referenceModel->position() + itemOffset,
                                                                  referenceModel->rotation());
  }
  if (completeVfx && referenceModel) completeVfx->transform()->SetPosition(referenceModel->position());
  if (itemSpawner && itemData) {
    itemSpawner->SetItemMarkerIcon(itemData->icon);
    itemSpawner->SpawnItem(itemData.get(), true);
  }
  if (completeVfx) completeVfx->Play();
  for (const auto& shown : hideOnComplete)
    if (shown) shown->SetActive(false);
}

void ItemAssemblyEnd_InteractionBehavior::ItemSpawner_OnItemRemoved() {
  Unsubscribe();
  CompleteInteraction();
}

// Works on the remembered spawner, so it still finds the right one if itemSpawner was changed
// since.
void ItemAssemblyEnd_InteractionBehavior::Unsubscribe() {
  if (subscribed_) subscribed_->OnItemRemoved.Remove(removedId_);
  subscribed_ = {};
  removedId_ = 0;
}

}  // namespace Core::Interactable::InteractionBehavior
