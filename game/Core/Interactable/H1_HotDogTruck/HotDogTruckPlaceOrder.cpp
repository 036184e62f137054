#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckPlaceOrder.h"

#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable {

void HotDogTruckPlaceOrder::Idle(ItemHolder* holder, Core::UI::ProgressBar* bar) {
  if (bar) bar->HideImmediately();
  if (holder) holder->SetItemsFilter(ItemType::None);
}

bool HotDogTruckPlaceOrder::Open(Core::Interactions::INeedInteraction_Item* place, ItemHolder* holder,
                                 Core::UI::ProgressBar* bar, Core::Generation::ItemData_WeightedGenerator* generator) {
  Engine::Ptr<ItemData> order = generator ? generator->GetGeneratedValue() : Engine::Ptr<ItemData>();
  if (!order || order->type == ItemType::None) return false;
  if (holder) holder->SetItemsFilter(order->type);
  if (bar) {
    bar->SetIcon(order->icon);
    bar->Show();
  }
  needItem_ = order->type;
  needItemData_ = order;
  onInteractionNeed_Item.Invoke(ItemsCarrierTask(place, holder, needItem_));
  return true;
}

void HotDogTruckPlaceOrder::Complete(Core::Interactions::INeedInteraction_Item* place, ItemHolder* holder,
                                     Core::UI::ProgressBar* bar, ItemType deliveredType) {
  if (bar) bar->Hide(true);
  onInteractionComplete_Item.Invoke(ItemsCarrierTask(place, holder, deliveredType));
  needItem_ = ItemType::None;
  needItemData_.reset();
}

void HotDogTruckPlaceOrder::Withdraw(Core::Interactions::INeedInteraction_Item* place, ItemHolder* holder,
                                     Core::UI::ProgressBar* bar) {
  if (!IsOpen()) return;
  const ItemType open = needItem_;
  needItem_ = ItemType::None;
  needItemData_.reset();
  if (holder) holder->SetItemsFilter(ItemType::None);
  if (bar) bar->Hide(true);
  onInteractionComplete_Item.Invoke(ItemsCarrierTask(place, holder, open));
}

bool HotDogTruckPlaceOrder::TryGetNeedItem(Core::Interactions::INeedInteraction_Item* place, ItemHolder* holder,
                                           std::vector<ItemsCarrierTask>& tasks) const {
  tasks.clear();
  tasks.emplace_back(place, holder, needItem_);
  return needItem_ != ItemType::None;
}

}  // namespace Core::Interactable
