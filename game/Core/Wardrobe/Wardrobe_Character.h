#pragma once
// A character of the wardrobe's preview: while enabled it wears the player's saved look and
// re-dresses on every change of the skin, the person or the accessories.
#include "engine/core/Core.h"
#include "game/Core/Wardrobe/PlayerLookChanges.h"

class AllSkinsData;
namespace Infrastructure::Services {
class GlobalData;
}
namespace Core::Characters {
class CharacterModel;
}
namespace Core::Characters::Actors {
class CharacterAnimatorController;
}
namespace Core::Characters::Player {
class PlayerIKController;
}

namespace Core::Wardrobe {

class Wardrobe_Character : public Engine::Behaviour {
 public:
  Engine::Ptr<::Core::Characters::Actors::CharacterAnimatorController> animator;
  Engine::Ptr<::Core::Characters::Player::PlayerIKController> iKController;
  Engine::Ptr<::Core::Characters::CharacterModel> characterModel;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  Engine::Ptr<AllSkinsData> allSkinsData;

  ::Core::Characters::Actors::CharacterAnimatorController* AnimatorController() const { return animator.get(); }
  ::Core::Characters::Player::PlayerIKController* IKController() const { return iKController.get(); }

  void Init();
  void SetupSkin();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe(bool subscribe);

  PlayerLookChanges lookChanges;
};

}  // namespace Core::Wardrobe
