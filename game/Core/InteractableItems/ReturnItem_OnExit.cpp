/*
 * Listens for characters leaving an area and moves one matching item from their holder to this
 * one. All checks come before the flight and the transfer, so a refused return changes neither
 * holder.
 */
#include "game/Core/InteractableItems/ReturnItem_OnExit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemProviderFlight.h"

namespace Core::InteractableItems {

void ReturnItem_OnExit::Awake() {
  // The area is kept apart from the public field, so that OnDestroy unsubscribes from the same one
  // even if the field has changed since.
  subscribedArea_ = interactableArea;
  if (subscribedArea_) subscribedArea_->OnExitArea.Add(this, &ReturnItem_OnExit::InteractableArea_OnExitArea);
}

void ReturnItem_OnExit::OnDestroy() {
  if (subscribedArea_) subscribedArea_->OnExitArea.Remove(this, &ReturnItem_OnExit::InteractableArea_OnExitArea);
  subscribedArea_.reset();
}

void ReturnItem_OnExit::InteractableArea_OnExitArea(Core::Characters::IInteractableObject* character) {
  // A character that owns no item holder has nothing to return and is passed over.
  auto* owner = dynamic_cast<Core::Characters::IItemHolderOwner*>(character);
  ItemHolderBase* carried = owner ? owner->ItemsHolder() : nullptr;
  if (!carried) return;
  if (!targetItem || !itemsHolder) {
    Engine::Log::Warning(gameObject()->name() + " has no item kind or holder to return to.", this);
    return;
  }
  Engine::Ptr<Items::Item> item;
  // The first match ends the search, so a character carrying three such items gives back one per
  // exit.
  for (const auto& slot : carried->slots) {
    if (slot && !slot->isEmpty && slot->item && slot->item->Type() == targetItem->type) {
      item = slot->item;
      break;
    }
  }
  if (!item) return;
  // Holders add without looking for room, so the room is asked for here; without it the item
  // stays with the character rather than being lost between two holders.
  Engine::Ptr<ItemSlot> target = itemsHolder->GetFirstEmptySlot();
  // An empty slot is not enough, as items differ in size: one of 2 cells stays with the character
  // when 1 cell is free.
  if (!target || itemsHolder->FreeSpaceSize() < item->CellSize()) {
    Engine::Log::Info(itemsHolder->gameObject()->name() + " has no room for " + item->gameObject()->name() +
                          "; it stays with " + character->SceneObject()->name() + ".",
                      this);
    return;
  }
  ItemFlight flight{jumpHeight, jumpDuration, jumpDistance, jumpCurve, followDuration, followCurve, followRotationCurve};
  FlyItemToSlot(item.get(), target.get(), itemsHolder.get(), flight);
  TransferItemBetween(item.get(), carried, itemsHolder.get());
}

}  // namespace Core::InteractableItems
