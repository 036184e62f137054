#pragma once
// A costume area: the hero standing in it wears the area's costume for the selected person, and
// gets the player's own look back on leaving. A change of the saved look meanwhile keeps the
// costume on.
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Wardrobe/PlayerLookChanges.h"

class AllSkinsData;
class PlayerSkinPreset;
namespace Infrastructure::Services {
class GlobalData;
}
namespace Core::Characters::Player {
class Hero;
}

namespace Core::Wardrobe {

class Wardrobe_ForceChangeSkin : public Engine::Behaviour {
 public:
  // The first one of the selected person is worn.
  std::vector<Engine::Ptr<PlayerSkinPreset>> skinPresets;
  bool isOverrideAccessories = true;
  bool withVFX = true;
  Engine::Ptr<::Core::Interactions::InteractableArea> interactableArea;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  Engine::Ptr<AllSkinsData> allSkinsData;
  Engine::Ptr<::Core::Characters::Player::Hero> currentCharacter;

  void ForceChangeSkin();
  void ForceResetSkin();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static ::Core::Characters::Player::Hero* HeroOf(::Core::Interactions::InteractableArea::Character* character);
  void PlayEffect();
  void Area_OnEnterArea(::Core::Interactions::InteractableArea::Character* character);
  void Area_OnExitArea(::Core::Interactions::InteractableArea::Character* character);

  bool subscribed = false;
  PlayerLookChanges lookChanges;
};

}  // namespace Core::Wardrobe
