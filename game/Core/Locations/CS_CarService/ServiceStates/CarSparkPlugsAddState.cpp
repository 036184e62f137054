#include "game/Core/Locations/CS_CarService/ServiceStates/CarSparkPlugsAddState.h"

#include "engine/core/GameObject.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService {

void CarSparkPlugsAddState::Awake() {
  if (!itemsHolder) itemsHolder = GetComponentInChildren<::Core::InteractableItems::ItemHolder>(true);
  if (!progressBar) progressBar = GetComponentInChildren<::Core::UI::ProgressBarCounter>(true);
}

void CarSparkPlugsAddState::Start() {
  if (itemsHolder) {
    itemsHolder->OnItemAvailable.Add(this, &CarSparkPlugsAddState::ItemsHolder_OnItemAvailable);
    itemsHolder->OnItemAdded.Add(this, &CarSparkPlugsAddState::ItemsHolder_OnItemAdded);
    itemsHolder->gameObject()->SetActive(false);
    itemsHolder->HideInteractableAreas(false);
  }
  if (progressBar) progressBar->HideImmediately();
}

void CarSparkPlugsAddState::OnDestroy() {
  CarPartTaskState::OnDestroy();
  if (!itemsHolder) return;
  itemsHolder->OnItemAvailable.Remove(this, &CarSparkPlugsAddState::ItemsHolder_OnItemAvailable);
  itemsHolder->OnItemAdded.Remove(this, &CarSparkPlugsAddState::ItemsHolder_OnItemAdded);
}

void CarSparkPlugsAddState::Setup(Car* /*car*/) {
  maxInteractionCount = Extensions::GetRandom(randomInteractionsCount);
  interactionCount = 0;
}

void CarSparkPlugsAddState::EnterState(Car* car) {
  currentCar = car;
  if (progressBar) {
    progressBar->ResetFill();
    progressBar->Show(interactionCount, maxInteractionCount);
  }
  CarPart* engine = PartOf(car, ::ItemType::Engine);
  if (!engine || !itemsHolder) {
    LogMissingPart(car, "engine");
    ExitState(car);
    return;
  }
  const Engine::Vector3 at = engine->transform()->position();
  itemsHolder->gameObject()->SetActive(true);
  PlaceHolder(*itemsHolder, Ground(at) + interactableAreaOffset, at + Engine::Vector3(0.0f, 1.0f, 0.0f));
  itemsHolder->ShowInteractableAreas();
  itemsHolder->SetItemsFilter(Kind());
  soundSpawnPosition = at;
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

void CarSparkPlugsAddState::ExitState(Car* car) {
  if (progressBar) progressBar->Hide(true);
  if (itemsHolder) {
    itemsHolder->gameObject()->SetActive(false);
    itemsHolder->SetItemsFilter(::ItemType::None);
    itemsHolder->HideInteractableAreas(false);
  }
  CompleteAfterDelay(car);
  currentCar = nullptr;
}

}  // namespace Core::CarService
