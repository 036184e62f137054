#include "game/Core/Locations/CS_CarService/ServiceStates/CarNeedManyItemsState.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"

namespace Core::CarService {

void CarNeedManyItemsState::Awake() { OnValidate(); }

void CarNeedManyItemsState::OnValidate() {
  if (!itemsHolder) itemsHolder = GetComponentInChildren<::Core::InteractableItems::ItemHolder>(true);
  if (!progressBar) progressBar = GetComponentInChildren<::Core::UI::ProgressBarCounter>(true);
}

void CarNeedManyItemsState::Start() {
  if (progressBar) progressBar->HideImmediately();
  needItem = isUsedItemGenerator && itemType_WeightedGenerator ? itemType_WeightedGenerator->GetGeneratedValue()
                                                                : itemData;
  if (itemsHolder) itemsHolder->SetItemsFilter(NeedType());
}

void CarNeedManyItemsState::OnDestroy() { Listen(false); }

void CarNeedManyItemsState::Listen(bool on) {
  if (!itemsHolder || listening_ == on) return;
  listening_ = on;
  if (on) {
    itemsHolder->OnItemAvailable.Add(this, &CarNeedManyItemsState::ItemsHolder_OnItemAvailable);
  } else {
    itemsHolder->OnItemAvailable.Remove(this, &CarNeedManyItemsState::ItemsHolder_OnItemAvailable);
  }
}

int CarNeedManyItemsState::CurrentItemsCount() const {
  return itemsHolder ? itemsHolder->GetItemCount(NeedType()) : 0;
}

void CarNeedManyItemsState::Setup(Car* car) { currentCar = car; }

void CarNeedManyItemsState::EnterState(Car* /*car*/) {
  Listen(true);
  if (CurrentItemsCount() >= needItemsCount) {
    ExitState(currentCar.get());
    return;
  }
  interactionCount = 0;
  maxInteractionCount = needItemsCount - CurrentItemsCount();
  if (progressBar) {
    progressBar->SetIcon(needItem ? needItem->icon : nullptr);
    progressBar->Show(CurrentItemsCount(), needItemsCount);
  }
  for (int published = 0; published < needItemsCount - CurrentItemsCount(); ++published) {
    ItemsCarrierTask task(Engine::Ptr<::Core::Interactions::INeedInteraction_Item>(this), itemsHolder.get(), NeedType());
    itemsCarrierTasks.push_back(task);
    onInteractionNeed_Item_.Invoke(task);
  }
}

void CarNeedManyItemsState::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, ItemHolderBase::Item* item) {
  if (!itemsCarrierTasks.empty()) {
    ItemsCarrierTask task = itemsCarrierTasks.back();
    itemsCarrierTasks.pop_back();
    onInteractionComplete_Item_.Invoke(task);
  }
  if (progressBar) {
    progressBar->SetCounterText(CurrentItemsCount(), needItemsCount, true);
    progressBar->Fill(fillProgressBarTime, static_cast<float>(CurrentItemsCount()) / static_cast<float>(needItemsCount));
  }
  ++interactionCount;
  if (item) SetLastInteractedObject(item->LastItemOwner());
  if (interactionCount >= maxInteractionCount) ExitState(currentCar.get());
}

void CarNeedManyItemsState::ExitState(Car* car) {
  Listen(false);
  // Guarded: a state destroyed meanwhile raises nothing.
  completeCall_ = Engine::Tweening::DOVirtual::DelayedCall(delayToCompleteEvent, [this, car = Engine::Ptr<Car>(car)] {
                    HideProgressBar();
                    onStateComplete.Invoke(this, car.get());
                  }).AddGuard(*this);
}

bool CarNeedManyItemsState::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks = itemsCarrierTasks;
  return !tasks.empty();
}

void CarNeedManyItemsState::HideProgressBar() {
  if (progressBar) progressBar->Hide(true);
}

}  // namespace Core::CarService
