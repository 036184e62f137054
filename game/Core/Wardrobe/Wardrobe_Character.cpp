#include "game/Core/Wardrobe/Wardrobe_Character.h"

#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/Wardrobe/PlayerLook.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Wardrobe {

using ::Infrastructure::Services::Service;

void Wardrobe_Character::Init() {
  Service::SetTo(allSkinsData);
  Service::SetTo(globalData);
  // Created and enabled before Init ran: the subscription waits for the data.
  if (isActiveAndEnabled()) Subscribe(true);
}

void Wardrobe_Character::OnEnable() { Subscribe(true); }

void Wardrobe_Character::OnDisable() { Subscribe(false); }

void Wardrobe_Character::Subscribe(bool subscribe) {
  if (!subscribe) {
    lookChanges.Stop();
  } else if (globalData && !lookChanges.IsListening()) {
    lookChanges.Listen(globalData.get(), [this] { SetupSkin(); });
  }
}

void Wardrobe_Character::SetupSkin() {
  if (!characterModel || !allSkinsData || !globalData) return;
  PlayerLook::Apply(*characterModel, *allSkinsData, *globalData, this);
}

}  // namespace Core::Wardrobe
