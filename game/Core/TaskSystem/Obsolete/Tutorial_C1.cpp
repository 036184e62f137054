#include "game/Core/TaskSystem/Obsolete/Tutorial_C1.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Interactable/RegistrySpot.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Obsolete {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::Service;

void Tutorial_C1::OnDestroy() {
  UnsubscribeBusinesses();
  if (signboard) signboard->onUpgradeComplete.Remove(this, &Tutorial_C1::Signboard_OnUpgradeComplete);
  if (spendingArea) spendingArea->OnComplete.Remove(this, &Tutorial_C1::SpendArea_OnComplete);
  if (locationTrigger) locationTrigger->OnLocationLoadStart.Remove(this, &Tutorial_C1::LocationTrigger_OnLocationLoadStart);
  RemoveMarker(marker);
}

void Tutorial_C1::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

void Tutorial_C1::Start() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  TakePlayerAndPaths();
  businessesService = Service::Find<::Core::Businesses::BusinessesService>();
  if (!saveData.isIntroComplete && signboard) signboard->onUpgradeComplete.Add(this, &Tutorial_C1::Signboard_OnUpgradeComplete);
  if (!saveData.isEndingComplete && businessesService)
    businessesService->OnBusinessUnlocked.Add(this, &Tutorial_C1::BusinessesService_OnBusinessUnlocked);
}

void Tutorial_C1::SetOtherAreasShown(bool shown) {
  ::Core::Interactions::InteractableArea* areas[] = {trashCan.get(), waterSpawner.get(),
                                                      registrySpot ? registrySpot->InteractableArea() : nullptr};
  for (auto* area : areas) {
    if (!area) continue;
    if (shown)
      area->Show();
    else
      area->Hide();
  }
}

void Tutorial_C1::Signboard_OnUpgradeComplete(int) {
  signboard->onUpgradeComplete.Remove(this, &Tutorial_C1::Signboard_OnUpgradeComplete);
  // The player may have paid the area while the signboard was going up: its completion has passed,
  // so waiting for it would keep the other areas hidden for good.
  if (spendingArea && spendingArea->IsComplete()) {
    saveData.isIntroComplete = true;
    Save();
    return;
  }
  SetOtherAreasShown(false);
  MarkSpendArea();
  if (spendingArea) spendingArea->OnComplete.Add(this, &Tutorial_C1::SpendArea_OnComplete);
}

void Tutorial_C1::SpendArea_OnComplete(::Core::Businesses::SpendArea*) {
  spendingArea->OnComplete.Remove(this, &Tutorial_C1::SpendArea_OnComplete);
  saveData.isIntroComplete = true;
  Save();
  RemoveMarker(marker);
  SetOtherAreasShown(true);
}

void Tutorial_C1::BusinessesService_OnBusinessUnlocked(::Core::Businesses::BusinessData* business) {
  if (!business || business->locationKey != LocationKey::GS_Gas_Station) return;
  UnsubscribeBusinesses();
  TakePlayerAndPaths();
  if (!businessesService) businessesService = Service::Find<::Core::Businesses::BusinessesService>();
  if (!locationTrigger) locationTrigger = Engine::World::Current().FindObjectOfType<::Core::Locations::LocationLoadTrigger>(true);
  if (locationTrigger) {
    ShowLine(locationTrigger->transform());
    locationTrigger->OnLocationLoadStart.Add(this, &Tutorial_C1::LocationTrigger_OnLocationLoadStart);
  }
  if (text1Delay != 0.0f && !text2.empty() && hero) ShowBubbleAfter(text2, text1Delay);
}

void Tutorial_C1::LocationTrigger_OnLocationLoadStart(LocationKey) {
  locationTrigger->OnLocationLoadStart.Remove(this, &Tutorial_C1::LocationTrigger_OnLocationLoadStart);
  HideLine();
  saveData.isEndingComplete = true;
  Save();
}

void Tutorial_C1::UnsubscribeBusinesses() {
  if (auto* businesses = Service::Find<::Core::Businesses::BusinessesService>())
    businesses->OnBusinessUnlocked.Remove(this, &Tutorial_C1::BusinessesService_OnBusinessUnlocked);
}

// The businesses service outlives the coffee house: its unlock must not reach a tutorial that is
// gone, so that wait is dropped too.
void Tutorial_C1::OnDisable() {
  if (spendingArea) spendingArea->OnComplete.Remove(this, &Tutorial_C1::SpendArea_OnComplete);
  HideLine();
  UnsubscribeBusinesses();
}

}  // namespace Core::TaskSystem::Obsolete
