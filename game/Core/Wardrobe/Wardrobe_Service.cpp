#include "game/Core/Wardrobe/Wardrobe_Service.h"

#include <algorithm>

#include "game/Core/Skins/AccessoriesData.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Infrastructure::Services {

using ::Core::UI::Providers::Wardrobe_UIProvider;

Wardrobe_Service::~Wardrobe_Service() {
  if (subscribedToRequests) {
    Wardrobe_UIProvider::Wardrobe_AccessoryChangeRequest.Remove(this, &Wardrobe_Service::Wardrobe_UIProvider_AccessoryChangeRequest);
    Wardrobe_UIProvider::Wardrobe_SkinChangeRequest.Remove(this, &Wardrobe_Service::Wardrobe_UIProvider_SkinChangeRequest);
    Wardrobe_UIProvider::Wardrobe_PersonChangeRequest.Remove(this, &Wardrobe_Service::Wardrobe_UIProvider_PersonChangeRequest);
  }
}

void Wardrobe_Service::OnServiceCreated() {
  Service::SetTo(globalData);
  if (!subscribedToRequests) {
    subscribedToRequests = true;
    Wardrobe_UIProvider::Wardrobe_AccessoryChangeRequest.Add(this, &Wardrobe_Service::Wardrobe_UIProvider_AccessoryChangeRequest);
    Wardrobe_UIProvider::Wardrobe_SkinChangeRequest.Add(this, &Wardrobe_Service::Wardrobe_UIProvider_SkinChangeRequest);
    Wardrobe_UIProvider::Wardrobe_PersonChangeRequest.Add(this, &Wardrobe_Service::Wardrobe_UIProvider_PersonChangeRequest);
  }
  Init();
}

void Wardrobe_Service::Init() {
  CheckPlayerOwnedSkins();
  if (IsWardrobeAvailable()) {
    SetupEnabled();
  } else {
    SetupDisabled();
  }
}

void Wardrobe_Service::CheckPlayerOwnedSkins() {
  auto& owned = globalData->saveData->playerOwnedSkins;
  for (const auto& preset : ownedPlayerSkins) {
    if (preset && !owned.Contains(preset->uniqueID)) owned.Add(preset->uniqueID);
  }
  const std::string equipped = globalData->saveData->playerEquippedSkin.value();
  if (!owned.Contains(equipped)) owned.Add(equipped);
}

bool Wardrobe_Service::IsWardrobeAvailable() const {
  if (_disableWardrobeUI) return false;
  return globalData->saveData->playerOwnedSkins.Count() >= 2 || globalData->saveData->playerOwnedAccessories.Count() >= 1;
}

void Wardrobe_Service::SetupDisabled() {
  Wardrobe_UIProvider::OpenButtonUI_Hide();
  if (subscribedToOwnedLooks) return;
  subscribedToOwnedLooks = true;
  globalData->saveData->playerOwnedSkins.OnCollectionChanged.Add(this, &Wardrobe_Service::OwnedLooks_OnCollectionChanged);
  globalData->saveData->playerOwnedAccessories.OnCollectionChanged.Add(this, &Wardrobe_Service::OwnedLooks_OnCollectionChanged);
}

void Wardrobe_Service::OwnedLooks_OnCollectionChanged(std::vector<std::string>& /*items*/) {
  if (_disableWardrobeUI) return;
  Wardrobe_UIProvider::OpenButtonUI_Show(true);
}

void Wardrobe_Service::SetupEnabled() {
  Wardrobe_UIProvider::OpenButtonUI_Show(false);
}

void Wardrobe_Service::AddSkin(const PlayerSkinPreset& preset) {
  auto& owned = globalData->saveData->playerOwnedSkins;
  if (!owned.Contains(preset.uniqueID)) owned.Add(preset.uniqueID);
}

void Wardrobe_Service::Show() {
  Wardrobe_UIProvider::MainUI_Init();
  Wardrobe_UIProvider::MainUI_Show();
}

void Wardrobe_Service::Hide() { Wardrobe_UIProvider::MainUI_Hide(); }

void Wardrobe_Service::Wardrobe_UIProvider_SkinChangeRequest(std::string skinId) {
  globalData->saveData->playerEquippedSkin.SetValue(skinId);
}

void Wardrobe_Service::Wardrobe_UIProvider_PersonChangeRequest(PersonType person) {
  globalData->saveData->selectedPerson.SetValue(person);
}

void Wardrobe_Service::Wardrobe_UIProvider_AccessoryChangeRequest(std::string accessoryId) {
  auto& equipped = globalData->saveData->playerEquippedAccessories;
  if (noneAccessoriesData && accessoryId == noneAccessoriesData->uniqueID) {
    equipped.Clear();
    return;
  }
  auto it = std::find(equipped.items->begin(), equipped.items->end(), accessoryId);
  if (it == equipped.items->end()) {
    equipped.Add(accessoryId);
    return;
  }
  if (std::next(it) == equipped.items->end()) return;  // already the one that shows
  // Worn already but covered by a later one of its kind: one change, saved once.
  equipped.items->erase(it);
  equipped.items->push_back(accessoryId);
  equipped.Save();
  equipped.OnCollectionChanged.Invoke(*equipped.items);
}

}  // namespace Infrastructure::Services
