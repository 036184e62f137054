#include "game/Core/Locations/CS_CarService/ServiceStates/CarSparkPlugsAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService {

void CarSparkPlugsAddState::Setup(Car* /*car*/) {
  maxInteractionCount = Extensions::GetRandom(randomInteractionsCount);
  interactionCount = 0;
}

void CarSparkPlugsAddState::ShowBar() {
  if (!progressBar) return;
  progressBar->ResetFill();
  progressBar->Show(interactionCount, maxInteractionCount);
}

bool CarSparkPlugsAddState::PlaceAt(Car* car) {
  CarPart* engine = PartOf(car, ::ItemType::Engine);
  if (!engine || !itemsHolder) {
    LogMissingPart(car, "engine");
    return false;
  }
  const Engine::Vector3 at = engine->transform()->position();
  itemsHolder->gameObject()->SetActive(true);
  PlaceHolder(*itemsHolder, Ground(at) + interactableAreaOffset, at + Engine::Vector3(0.0f, 1.0f, 0.0f));
  soundSpawnPosition = at;
  return true;
}

void CarSparkPlugsAddState::AwaitItem() {
  for (int i = 0; i < maxInteractionCount; ++i) PublishTask(itemsHolder.get(), Kind());
}

// Counted when the transfer begins, so the state exits as the last plug sets off.
void CarSparkPlugsAddState::ItemsHolder_OnItemAdded(ItemHolderBase* /*holder*/, Item* item) {
  if (item) SetLastInteractedObject(item->LastItemOwner());
  ++interactionCount;
  if (interactionCount >= maxInteractionCount) ExitState(currentCar.get());
}

void CarSparkPlugsAddState::ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) {
  CompleteLastTask();
  DespawnItem(holder, item, true);
  if (!plugsSounds.empty()) {
    auto sound = Extensions::GetRandom(plugsSounds);
    if (auto player = ::Infrastructure::Services::AudioService::PlaySound(sound.get())) {
      player->transform()->SetPosition(soundSpawnPosition);
    }
  }
  if (progressBar && maxInteractionCount > 0) {
    progressBar->SetCounterText(interactionCount, maxInteractionCount, true);
    progressBar->Fill(fillProgressBarTime, static_cast<float>(interactionCount) / static_cast<float>(maxInteractionCount));
  }
}

void CarSparkPlugsAddState::LeaveHolder(Car* /*car*/) {
  if (itemsHolder) {
    itemsHolder->gameObject()->SetActive(false);
    itemsHolder->SetItemsFilter(::ItemType::None);
    itemsHolder->HideInteractableAreas(false);
  }
  currentCar = nullptr;
}

}  // namespace Core::CarService
