/*
 * Registers the location as a service on awake, then on start launches its rooms, restores the
 * first-entry flag and announces a first visit. Naming the business clears the flag and saves it
 * under uniqueID, so later starts no longer raise the event.
 */
#include "game/Core/Locations/LocationController.h"

#include "engine/data/PreferenceStore.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Locations/NameBoard.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/ServiceLocator.h"

namespace Core::Locations {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

void LocationController::ManualAwake() {
  // The flag prevents a second subscription if this runs twice; OnDisable clears it.
  if (namePlate && !subscribed) {
    namePlate->OnNameChanged.Add(this, &LocationController::NamePlate_OnNameChanged);
    subscribed = true;
  }
  if (auto* locator = ::Infrastructure::Services::ServiceLocator::Instance()) locator->Register(this);
}

void LocationController::ManualStart() {
  if (roomsController) roomsController->ManualStart();
  // Only the flag is taken from the save, so uniqueID stays as authored. With no save yet, the
  // flag keeps its current value, true by default.
  if (Engine::PlayerPrefs::HasKey(saveData.uniqueID))
    saveData.isFirstEntry = SaveLoadSystem::Load<SaveData>(saveData.uniqueID).isFirstEntry;
  if (saveData.isFirstEntry) onFirstEntryToLocation.Invoke();
  if (::Infrastructure::Services::AdsProvider::IsInterstitialAvailable("int_location_changed", 0))
    ::Infrastructure::Services::AdsProvider::ShowInterstitial("int_location_changed");
}

void LocationController::NamePlate_OnNameChanged(const std::string& /*name*/) {
  saveData.isFirstEntry = false;
  SaveLoadSystem::Save(saveData.uniqueID, saveData);
  if (auto* analytics = ::Infrastructure::Services::LocationAnalyticsHelper::Current())
    analytics->StartBusinessEvent(businessData.get());
}

void LocationController::OnDisable() {
  if (namePlate && subscribed) namePlate->OnNameChanged.RemoveAll(this);
  subscribed = false;
}

}  // namespace Core::Locations
