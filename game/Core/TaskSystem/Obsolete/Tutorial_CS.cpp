#include "game/Core/TaskSystem/Obsolete/Tutorial_CS.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresRemoveState.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Obsolete {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::Service;

namespace {
constexpr float kSpawnerOffDelay = 1.0f;
}

Tutorial_CS::~Tutorial_CS() { switchOffSpawner.Kill(false); }

void Tutorial_CS::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

Tutorial_CS::Holder* Tutorial_CS::PlayerHolder() const { return hero ? hero->ItemsHolder() : nullptr; }

Tutorial_CS::Holder* Tutorial_CS::TempHolder() const { return tempTiresSpawner ? tempTiresSpawner->ItemsHolder().get() : nullptr; }

void Tutorial_CS::SetTempSpawnerAreasShown(bool shown) {
  if (!tempTiresSpawner || !tempTiresSpawner->ItemsHolder()) return;
  if (shown)
    tempTiresSpawner->ItemsHolder()->ShowInteractableAreas();
  else
    tempTiresSpawner->ItemsHolder()->HideInteractableAreas(true);
}

void Tutorial_CS::SetTrashCanShown(bool shown) {
  auto* area = trashCan ? trashCan->InteractableArea() : nullptr;
  if (!area) return;
  if (shown)
    area->Show();
  else
    area->Hide();
}

void Tutorial_CS::Start() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  TakePlayerAndPaths();
  sceneLoader = Service::Find<::Infrastructure::Services::SceneLoader>();
  businessesService = Service::Find<::Core::Businesses::BusinessesService>();
  if (saveData.isPart1Complete) {
    if (tempTiresSpawner) tempTiresSpawner->gameObject()->SetActive(false);
  } else {
    if (tempTiresSpawner) tempTiresSpawner->gameObject()->SetActive(true);
    SetTempSpawnerAreasShown(false);
    if (nameBoard) nameBoard->onStuffDisplayed.Add(this, &Tutorial_CS::NameBoard_OnStuffDisplayed);
  }
  if (!saveData.isPart2Complete && businessesService)
    businessesService->OnBusinessCompleted.Add(this, &Tutorial_CS::BusinessesService_OnBusinessCompleted);
}

void Tutorial_CS::NameBoard_OnStuffDisplayed(bool displayed) {
  if (!displayed) return;
  nameBoard->onStuffDisplayed.Remove(this, &Tutorial_CS::NameBoard_OnStuffDisplayed);
  if (removeTireServiceStage) removeTireServiceStage->OnStateStart().Add(this, &Tutorial_CS::RemoveState_OnStateStart);
}

void Tutorial_CS::RemoveState_OnStateStart(::Core::CarService::CarServiceState*, ::Core::TrafficSystem::Car*) {
  removeTireServiceStage->OnStateStart().Remove(this, &Tutorial_CS::RemoveState_OnStateStart);
  ShowBubble(text1);
  for (const auto& spawner : removeTireServiceStage->ItemsSpawners()) {
    if (!spawner || !spawner->ItemsHolder()) continue;
    Holder* holder = spawner->ItemsHolder().get();
    if (wheelMarkers.count(holder)) continue;
    auto* area = spawner->InteractableArea();
    wheelMarkers[holder] = PutMarker(area ? area->transform() : spawner->transform(), 0.0f, nullptr);
    holder->OnItemRemoved.Add(this, &Tutorial_CS::WheelHolder_OnItemRemoved);
  }
  // A state without wheels leaves nothing to wait for.
  if (wheelMarkers.empty()) WheelHolder_OnItemRemoved(nullptr, nullptr);
}

void Tutorial_CS::WheelHolder_OnItemRemoved(Holder* holder, Item*) {
  if (holder) {
    holder->OnItemRemoved.Remove(this, &Tutorial_CS::WheelHolder_OnItemRemoved);
    auto it = wheelMarkers.find(holder);
    if (it != wheelMarkers.end()) {
      RemoveMarker(it->second);
      wheelMarkers.erase(it);
    }
  }
  if (!wheelMarkers.empty()) return;
  ShowBubble(text2);
  SetTrashCanShown(true);
  RemoveMarker(marker);
  auto* trashArea = trashCan ? trashCan->InteractableArea() : nullptr;
  marker = PutMarker(trashArea ? trashArea->transform() : nullptr, 0.0f, nullptr);
  if (Holder* carried = PlayerHolder()) carried->OnLastItemRemoved.Add(this, &Tutorial_CS::Player_OnLastItemRemoved);
}

void Tutorial_CS::Player_OnLastItemRemoved(Holder* holder, Item*) {
  holder->OnLastItemRemoved.Remove(this, &Tutorial_CS::Player_OnLastItemRemoved);
  SetTempSpawnerAreasShown(true);
  RemoveMarker(marker);
  auto* tempArea = tempTiresSpawner ? tempTiresSpawner->InteractableArea() : nullptr;
  marker = PutMarker(tempArea ? tempArea->transform() : (tempTiresSpawner ? tempTiresSpawner->transform() : nullptr), 0.0f, nullptr);
  ShowBubble(text3);
  SetTrashCanShown(false);
  if (addTireServiceStage) addTireServiceStage->OnStateComplete().Add(this, &Tutorial_CS::AddState_OnStateComplete);
  if (Holder* temp = TempHolder()) temp->OnLastItemRemoved.Add(this, &Tutorial_CS::TempHolder_OnLastItemRemoved);
}

void Tutorial_CS::AddState_OnStateComplete(::Core::CarService::CarServiceState*, ::Core::TrafficSystem::Car*) {
  addTireServiceStage->OnStateComplete().Remove(this, &Tutorial_CS::AddState_OnStateComplete);
  SetTrashCanShown(true);
  saveData.isPart1Complete = true;
  Save();
}

void Tutorial_CS::TempHolder_OnLastItemRemoved(Holder* holder, Item*) {
  holder->OnLastItemRemoved.Remove(this, &Tutorial_CS::TempHolder_OnLastItemRemoved);
  RemoveMarker(marker);
  SetTempSpawnerAreasShown(true);
  // Dropped with the tutorial: the spawner may be gone by then.
  Engine::Ptr<Tutorial_CS> self(this);
  switchOffSpawner.Kill(false);
  switchOffSpawner = Engine::Tweening::DOVirtual::DelayedCall(kSpawnerOffDelay, [self] {
    if (self && self->tempTiresSpawner) self->tempTiresSpawner->gameObject()->SetActive(false);
  });
}

void Tutorial_CS::BusinessesService_OnBusinessCompleted(::Core::Businesses::BusinessData*) {
  businessesService->OnBusinessCompleted.Remove(this, &Tutorial_CS::BusinessesService_OnBusinessCompleted);
  if (exitAreaVfx) {
    exitAreaVfx->SetActive(true);
    ShowLine(exitAreaVfx->transform());
  }
  if (sceneLoader) sceneLoader->OnLocationLoadStart.Add(this, &Tutorial_CS::SceneLoader_OnLocationLoadStart);
}

void Tutorial_CS::SceneLoader_OnLocationLoadStart(LocationKey) {
  sceneLoader->OnLocationLoadStart.Remove(this, &Tutorial_CS::SceneLoader_OnLocationLoadStart);
  saveData.isPart2Complete = true;
  Save();
}

void Tutorial_CS::StopListeningToWheels() {
  for (auto& [holder, wheelMarker] : wheelMarkers) RemoveMarker(wheelMarker);
  if (removeTireServiceStage) {
    for (const auto& spawner : removeTireServiceStage->ItemsSpawners())
      if (spawner && spawner->ItemsHolder()) spawner->ItemsHolder()->OnItemRemoved.Remove(this, &Tutorial_CS::WheelHolder_OnItemRemoved);
  }
  wheelMarkers.clear();
}

void Tutorial_CS::OnDestroy() {
  if (auto* loader = Service::Find<::Infrastructure::Services::SceneLoader>())
    loader->OnLocationLoadStart.Remove(this, &Tutorial_CS::SceneLoader_OnLocationLoadStart);
  if (auto* businesses = Service::Find<::Core::Businesses::BusinessesService>())
    businesses->OnBusinessCompleted.Remove(this, &Tutorial_CS::BusinessesService_OnBusinessCompleted);
  if (nameBoard) nameBoard->onStuffDisplayed.Remove(this, &Tutorial_CS::NameBoard_OnStuffDisplayed);
  if (removeTireServiceStage) removeTireServiceStage->OnStateStart().Remove(this, &Tutorial_CS::RemoveState_OnStateStart);
  if (addTireServiceStage) addTireServiceStage->OnStateComplete().Remove(this, &Tutorial_CS::AddState_OnStateComplete);
  if (Holder* carried = PlayerHolder()) carried->OnLastItemRemoved.Remove(this, &Tutorial_CS::Player_OnLastItemRemoved);
  if (Holder* temp = TempHolder()) temp->OnLastItemRemoved.Remove(this, &Tutorial_CS::TempHolder_OnLastItemRemoved);
  StopListeningToWheels();
  RemoveMarker(marker);
  HideLine();
  DropPendingBubbles();
  switchOffSpawner.Kill(false);
}

}  // namespace Core::TaskSystem::Obsolete
