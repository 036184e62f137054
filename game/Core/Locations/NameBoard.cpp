/*
 * Keeps a sign's shown text and its saved name in step, with uniqueID as the save key. ChangeText
 * opens the shared naming window and waits for its hide event; the text that comes back is shown
 * and saved before the upgrade starts and OnNameChanged tells the listeners.
 */
#include "game/Core/Locations/NameBoard.h"

#include "engine/data/PreferenceStore.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::Locations {

using ::Core::UI::Providers::BusinessNameUIProvider;

void NameBoard::Awake() {
  if (!upgradable) upgradable = GetComponent<::Core::UpgradableStuff>();
}

void NameBoard::Start() {
  // At the sign's first frame, so a builder that sets the id after adding the sign is read.
  Load();
  if (!saveData.name.empty() && signboardText) signboardText->SetText(saveData.name);
}

void NameBoard::Load() {
  // With no save under this id, saveData stays as it is, and Start leaves the sign's own text
  // alone while the name is empty.
  if (Engine::PlayerPrefs::HasKey(uniqueID))
    saveData = ::Core::Infrastructure::Saves::SaveLoadSystem::Load<SaveData>(uniqueID);
}

void NameBoard::ChangeText() {
  // Removing first keeps a single subscription if ChangeText runs twice before the window hides.
  BusinessNameUIProvider::OnBusinessNameHide.RemoveAll(this);
  BusinessNameUIProvider::OnBusinessNameHide.Add(this, &NameBoard::BusinessName_OnHide);
  BusinessNameUIProvider::Init(randomNames, uniqueID);
  BusinessNameUIProvider::Show();
  ::Infrastructure::Services::InputSystem::InputEnable(false);
  if (auto* analytics = ::Infrastructure::Services::LocationAnalyticsHelper::Current()) analytics->StartLevelEvent(uniqueID);
}

void NameBoard::BusinessName_OnHide(const std::string& text) {
  // The hide event is static and shared by every sign, so this one leaves after its answer;
  // otherwise the next sign's name would land here too.
  BusinessNameUIProvider::OnBusinessNameHide.RemoveAll(this);
  SetText(text);
  if (upgradable) upgradable->StartUpgrade();
  OnNameChanged.Invoke(text);
}

void NameBoard::SetText(const std::string& text) {
  if (signboardText) signboardText->SetText(text);
  saveData.name = text;
  ::Core::Infrastructure::Saves::SaveLoadSystem::Save(uniqueID, saveData);
}

void NameBoard::OnDestroy() { BusinessNameUIProvider::OnBusinessNameHide.RemoveAll(this); }

}  // namespace Core::Locations
