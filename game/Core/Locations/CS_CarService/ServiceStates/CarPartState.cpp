#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/StateCompletion.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::CarService {

CarPartState::CarPart* CarPartState::PartOf(Car* car, ::ItemType kind) {
  auto* assembly = car ? car->Assembly() : nullptr;
  return assembly ? assembly->GetCarPart(kind) : nullptr;
}

std::vector<CarPartState::CarPart*> CarPartState::PartsOf(Car* car, ::ItemType kind) {
  auto* assembly = car ? car->Assembly() : nullptr;
  return assembly ? assembly->GetCarParts(kind) : std::vector<CarPart*>{};
}

void CarPartState::LogMissingPart(Car* car, const std::string& what) {
  const std::string name = car ? car->gameObject()->name() : std::string("none");
  Engine::Log::Info("<color=red>Something went wrong with car: " + name + ". Car hasn't " + what + ".</color>",
                    car ? car->gameObject() : nullptr);
}

void CarPartState::ShowEmptyBar(::Core::UI::ProgressBar* bar) {
  if (!bar) return;
  bar->ResetFill();
  bar->Show();
}

void CarPartState::PlaceHolder(ItemHolderBase& holder, const Engine::Vector3& holderAt, const Engine::Vector3& slotAt) {
  holder.transform()->SetPosition(holderAt);
  if (!holder.slots.empty() && holder.slots.front()) holder.slots.front()->transform()->SetPosition(slotAt);
}

void CarPartState::DespawnItem(ItemHolderBase* holder, Item* item, bool withVfx) {
  if (!item) return;
  Engine::Ptr<Item> kept = item;
  if (holder) holder->RemoveItem(item);
  Engine::Ptr<::Core::InteractableItems::IDespawnableBehavior> despawnable;
  if (!kept || !kept->TryGetInteractableItemsBehavior(despawnable) || !despawnable) return;
  if (withVfx) despawnable->PlayDespawnVFX();
  despawnable->Despawn();
}

void CarPartState::CompleteAfterDelay(Car* car) { completeCall_ = CompleteAfter(*this, delayToCompleteEvent, car); }

void CarPartState::ListenToDespawn(Car* car) {
  StopListeningToDespawn();
  if (!car) return;
  despawnSource_ = car;
  car->OnDespawn.Add(this, &CarPartState::OnCarDespawn);
}

void CarPartState::StopListeningToDespawn() {
  if (despawnSource_) despawnSource_->OnDespawn.Remove(this, &CarPartState::OnCarDespawn);
  despawnSource_ = nullptr;
}

void CarPartState::OnCarDespawn(::Core::TrafficSystem::CarBase* car) {
  Car* served = despawnSource_.get();
  StopListeningToDespawn();
  Car_OnDespawn(served ? served : dynamic_cast<Car*>(car));
}

bool CarPartTaskState::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks = itemsCarrierTasks;
  return !tasks.empty();
}

void CarPartTaskState::PublishTask(ItemHolderBase* holder, ::ItemType kind) {
  ItemsCarrierTask task(Engine::Ptr<::Core::Interactions::INeedInteraction_Item>(this), holder, kind);
  itemsCarrierTasks.push_back(task);
  onInteractionNeed_Item_.Invoke(task);
}

void CarPartTaskState::CompleteLastTask(bool raiseFirst) {
  if (itemsCarrierTasks.empty()) return;
  ItemsCarrierTask task = itemsCarrierTasks.back();
  if (raiseFirst) {
    onInteractionComplete_Item_.Invoke(task);
    if (auto it = std::find(itemsCarrierTasks.begin(), itemsCarrierTasks.end(), task); it != itemsCarrierTasks.end()) {
      itemsCarrierTasks.erase(it);
    }
    return;
  }
  itemsCarrierTasks.pop_back();
  onInteractionComplete_Item_.Invoke(task);
}

}  // namespace Core::CarService
