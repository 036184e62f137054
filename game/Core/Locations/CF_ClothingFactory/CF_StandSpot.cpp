/*
 * Drives the stand's progress bar from the events of its item holder. Awake sets the bar up as for
 * an empty stand, and from then on the three handlers change it as items come and go. The VIP
 * routing and the customer chain stay with the base class, whose Awake, Subscribe and Unsubscribe
 * are called last in each override.
 */
#include "game/Core/Locations/CF_ClothingFactory/CF_StandSpot.h"

#include "engine/core/GameObject.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Locations::CF_ClothingFactory {

void CF_StandSpot::Awake() {
  if (progressBar) {
    progressBar->ChangeToRedBar(true);
    progressBar->SetIcon(itemData ? itemData->icon : nullptr);
    progressBar->Show();
  }
  CF_VIPRoutedPlace::Awake();
}

void CF_StandSpot::Subscribe() {
  // Remembers the holder actually subscribed to, so Unsubscribe detaches from that one even if
  // itemsHolder is changed in between.
  subscribedHolder_ = itemsHolder;
  if (subscribedHolder_) {
    subscribedHolder_->OnFirstItemAdded.Add(this, &CF_StandSpot::ItemsHolder_OnFirstItemAdded);
    subscribedHolder_->OnItemAdded.Add(this, &CF_StandSpot::ItemsHolder_OnItemAdded);
    subscribedHolder_->OnLastItemRemoved.Add(this, &CF_StandSpot::ItemsHolder_OnLastItemRemoved);
  }
  CF_VIPRoutedPlace::Subscribe();
}

void CF_StandSpot::Unsubscribe() {
  if (subscribedHolder_) {
    subscribedHolder_->OnFirstItemAdded.Remove(this, &CF_StandSpot::ItemsHolder_OnFirstItemAdded);
    subscribedHolder_->OnItemAdded.Remove(this, &CF_StandSpot::ItemsHolder_OnItemAdded);
    subscribedHolder_->OnLastItemRemoved.Remove(this, &CF_StandSpot::ItemsHolder_OnLastItemRemoved);
  }
  // Forgotten once detached, so a repeated Unsubscribe has nothing left to remove.
  subscribedHolder_ = nullptr;
  CF_VIPRoutedPlace::Unsubscribe();
}

void CF_StandSpot::ItemsHolder_OnFirstItemAdded(ItemHolderBase* /*holder*/, Item* /*item*/) {
  if (progressBar) progressBar->ChangeToRedBar(false);
}

void CF_StandSpot::ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* /*item*/) {
  // Checked after each added item: in a holder with room for three, the first two leave the bar up
  // and the third hides it.
  if (progressBar && holder && holder->IsFull()) progressBar->Hide(false);
}

void CF_StandSpot::ItemsHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  if (!progressBar) return;
  progressBar->ChangeToRedBar(true);
  // A stand that was full has its bar hidden; out of stock it must show the warning again.
  if (!progressBar->IsShown()) progressBar->Show();
}

}  // namespace Core::Locations::CF_ClothingFactory
