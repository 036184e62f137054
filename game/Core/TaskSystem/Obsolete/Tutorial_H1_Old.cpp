#include "game/Core/TaskSystem/Obsolete/Tutorial_H1_Old.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckStandPlace.h"
#include "game/Core/Interactable/RegistrySpot.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Obsolete {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::Service;

Tutorial_H1_Old::~Tutorial_H1_Old() { UnsubscribeAll(); }

void Tutorial_H1_Old::OnValidate() {
  if (saveMigrationData.empty()) saveMigrationData = {{"firstPartComplete", ""}, {"secondPartComplete", ""}};
  std::erase_if(saveMigrationData, [](const MigrationData& entry) { return entry.oldSaveID.empty(); });
}

void Tutorial_H1_Old::ManualAwake() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  TakePlayerAndPaths();
  levelController = Engine::Ptr<::Core::Stars::PlayerLevelController>(hero ? hero->LevelController() : nullptr);
  globalData = Service::Find<::Infrastructure::Services::GlobalData>();
  if (::Infrastructure::Services::UserExperienceData::isHotDogTruckStepsTutorialEnabled()) {
    Migrate();
    return;
  }
  if (taskController) taskController->SetIsWork(false);
  if (!saveData.firstPartComplete)
    StartFirstPart();
  else if (!saveData.secondPartComplete)
    StartSecondPart();
}

void Tutorial_H1_Old::Migrate() {
  if (!taskController) return;
  auto entry = [this](size_t i) -> const std::string* {
    return i < saveMigrationData.size() && !saveMigrationData[i].taskSaveID.empty() ? &saveMigrationData[i].taskSaveID : nullptr;
  };
  if (saveData.firstPartComplete) {
    if (auto* id = entry(0)) taskController->AddCompletedTask(*id);
  }
  if (saveData.secondPartComplete) {
    if (auto* id = entry(1)) taskController->AddCompletedTask(*id);
  }
}

void Tutorial_H1_Old::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

void Tutorial_H1_Old::StartFirstPart() {
  if (signboard) signboard->onUpgradeComplete.Add(this, &Tutorial_H1_Old::Signboard_OnUpgradeComplete);
}

void Tutorial_H1_Old::Signboard_OnUpgradeComplete(int) {
  signboard->onUpgradeComplete.Remove(this, &Tutorial_H1_Old::Signboard_OnUpgradeComplete);
  ShowBubbleAfter(text1, text1Delay);
  if (firstPlaceSpendArea) {
    firstPlaceSpendArea->HideImmediately();
    firstPlaceSpendArea->SetIsForceDisabled(true);
  }
  RemoveMarker(marker);
  marker = PutMarker(registrySpot && registrySpot->InteractableArea() ? registrySpot->InteractableArea()->transform() : nullptr, 0.0f,
                     transform());
  if (registrySpot) registrySpot->OnInteractionComplete.Add(this, &Tutorial_H1_Old::RegistrySpot_OnInteractionComplete);
}

void Tutorial_H1_Old::RegistrySpot_OnInteractionComplete() {
  registrySpot->OnInteractionComplete.Remove(this, &Tutorial_H1_Old::RegistrySpot_OnInteractionComplete);
  RemoveMarker(marker);
  if (itemsSpawner) {
    itemsSpawner->OnItemRemoved.Add(this, &Tutorial_H1_Old::ItemsSpawner_OnItemRemoved);
    marker = PutMarker(itemsSpawner->InteractableArea() ? itemsSpawner->InteractableArea()->transform() : nullptr, 0.0f, transform());
  }
  saveData.firstPartComplete = true;
  Save();
}

void Tutorial_H1_Old::ItemsSpawner_OnItemRemoved(::Core::InteractableItems::Items::ItemSpawner*, ::Core::InteractableItems::Items::Item*) {
  itemsSpawner->OnItemRemoved.Remove(this, &Tutorial_H1_Old::ItemsSpawner_OnItemRemoved);
  RemoveMarker(marker);
  if (hotDogPlace && hotDogPlace->itemsHolder) {
    hotDogPlace->itemsHolder->OnItemAdded.Add(this, &Tutorial_H1_Old::HotDogPlace_OnItemAdded);
    marker = PutMarker(hotDogPlace->AssistantPoint(), 0.0f, transform());
  }
}

void Tutorial_H1_Old::HotDogPlace_OnItemAdded(::Core::InteractableItems::ItemHolderBase*, ::Core::InteractableItems::Items::Item*) {
  hotDogPlace->itemsHolder->OnItemAdded.Remove(this, &Tutorial_H1_Old::HotDogPlace_OnItemAdded);
  RemoveMarker(marker);
  if (!firstPlaceSpendArea) {
    StartSecondPart();
    return;
  }
  firstPlaceSpendArea->SetIsForceDisabled(false);
  firstPlaceSpendArea->Show();
  marker = PutMarker(firstPlaceSpendArea->transform(), 0.0f, transform());
  firstPlaceSpendArea->OnComplete.Add(this, &Tutorial_H1_Old::SpendArea_OnComplete);
}

void Tutorial_H1_Old::SpendArea_OnComplete(::Core::Businesses::SpendArea*) {
  firstPlaceSpendArea->OnComplete.Remove(this, &Tutorial_H1_Old::SpendArea_OnComplete);
  RemoveMarker(marker);
  if (!saveData.secondPartComplete) StartSecondPart();
}

void Tutorial_H1_Old::StartSecondPart() {
  if (levelController) levelController->OnLevelChanged.Add(this, &Tutorial_H1_Old::LevelController_OnLevelChanged);
}

void Tutorial_H1_Old::LevelController_OnLevelChanged(int) {
  levelController->OnLevelChanged.Remove(this, &Tutorial_H1_Old::LevelController_OnLevelChanged);
  saveData.secondPartComplete = true;
  Save();
  if (leaveBusinessAreaVfx) {
    leaveBusinessAreaVfx->Play();
    ShowLine(leaveBusinessAreaVfx->transform());
  }
  ShowBubbleAfter(text2, text2Delay);
}

void Tutorial_H1_Old::OnDisable() {
  if (levelController) levelController->OnLevelChanged.Remove(this, &Tutorial_H1_Old::LevelController_OnLevelChanged);
  HideLine();
}

void Tutorial_H1_Old::UnsubscribeAll() {
  if (signboard) signboard->onUpgradeComplete.Remove(this, &Tutorial_H1_Old::Signboard_OnUpgradeComplete);
  if (registrySpot) registrySpot->OnInteractionComplete.Remove(this, &Tutorial_H1_Old::RegistrySpot_OnInteractionComplete);
  if (itemsSpawner) itemsSpawner->OnItemRemoved.Remove(this, &Tutorial_H1_Old::ItemsSpawner_OnItemRemoved);
  if (hotDogPlace && hotDogPlace->itemsHolder)
    hotDogPlace->itemsHolder->OnItemAdded.Remove(this, &Tutorial_H1_Old::HotDogPlace_OnItemAdded);
  if (firstPlaceSpendArea) firstPlaceSpendArea->OnComplete.Remove(this, &Tutorial_H1_Old::SpendArea_OnComplete);
  RemoveMarker(marker);
}

}  // namespace Core::TaskSystem::Obsolete
