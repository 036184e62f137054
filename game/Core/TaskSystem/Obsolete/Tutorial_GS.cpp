#include "game/Core/TaskSystem/Obsolete/Tutorial_GS.h"

#include "engine/core/GameObject.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Obsolete {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::Service;

void Tutorial_GS::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

void Tutorial_GS::Start() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  TakePlayerAndPaths();
  businessesService = Service::Find<::Core::Businesses::BusinessesService>();
  sceneLoader = Service::Find<::Infrastructure::Services::SceneLoader>();
  if (!saveData.isPart1Complete && signboard) signboard->onStuffDisplayed.Add(this, &Tutorial_GS::Signboard_OnStuffDisplayed);
  if (!saveData.isPart2Complete && businessesService)
    businessesService->OnBusinessCompleted.Add(this, &Tutorial_GS::BusinessesService_OnBusinessCompleted);
}

void Tutorial_GS::Signboard_OnStuffDisplayed(bool displayed) {
  if (!displayed) return;
  signboard->onStuffDisplayed.Remove(this, &Tutorial_GS::Signboard_OnStuffDisplayed);
  if (!spendingArea) return;
  spendingArea->OnComplete.Add(this, &Tutorial_GS::SpendArea_OnComplete);
  ShowLine(spendingArea->transform());
  MarkSpendArea();
}

void Tutorial_GS::SpendArea_OnComplete(::Core::Businesses::SpendArea*) {
  spendingArea->OnComplete.Remove(this, &Tutorial_GS::SpendArea_OnComplete);
  saveData.isPart1Complete = true;
  Save();
  HideLine();
  RemoveMarker(marker);
}

void Tutorial_GS::BusinessesService_OnBusinessCompleted(::Core::Businesses::BusinessData*) {
  businessesService->OnBusinessCompleted.Remove(this, &Tutorial_GS::BusinessesService_OnBusinessCompleted);
  if (exitAreaVfx) {
    ShowLine(exitAreaVfx->transform());
    exitAreaVfx->SetActive(true);
  }
  ShowBubbleAfter(text2, text1Delay);
  if (sceneLoader) sceneLoader->OnLocationLoadStart.Add(this, &Tutorial_GS::SceneLoader_OnLocationLoadStart);
}

void Tutorial_GS::SceneLoader_OnLocationLoadStart(LocationKey) {
  sceneLoader->OnLocationLoadStart.Remove(this, &Tutorial_GS::SceneLoader_OnLocationLoadStart);
  HideLine();
  if (exitAreaVfx) exitAreaVfx->SetActive(false);
  saveData.isPart2Complete = true;
  Save();
}

void Tutorial_GS::Unsubscribe() {
  if (signboard) signboard->onStuffDisplayed.Remove(this, &Tutorial_GS::Signboard_OnStuffDisplayed);
  if (spendingArea) spendingArea->OnComplete.Remove(this, &Tutorial_GS::SpendArea_OnComplete);
  if (auto* businesses = Service::Find<::Core::Businesses::BusinessesService>())
    businesses->OnBusinessCompleted.Remove(this, &Tutorial_GS::BusinessesService_OnBusinessCompleted);
  if (auto* loader = Service::Find<::Infrastructure::Services::SceneLoader>())
    loader->OnLocationLoadStart.Remove(this, &Tutorial_GS::SceneLoader_OnLocationLoadStart);
  RemoveMarker(marker);
}

void Tutorial_GS::OnDestroy() {
  Unsubscribe();
  HideLine();
  DropPendingBubbles();
}

}  // namespace Core::TaskSystem::Obsolete
