#pragma once
// The wardrobe's 3D preview behind the window: the player's character from the front and from
// the back, wearing the saved look and giving a little shake on every change of it.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoShakePreset.h"
#include "game/Core/Wardrobe/PlayerLookChanges.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Infrastructure::Services {
class GlobalData;
}
namespace Core::Wardrobe {
class Wardrobe_Character;
}

namespace Core::UI::Wardrobe {

class Wardrobe_RenderScene : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<::Core::Wardrobe::Wardrobe_Character> frontCharacter;
  Engine::Ptr<::Core::Wardrobe::Wardrobe_Character> backCharacter;
  ::Core::Interactions::DoShakePreset shakePreset;
  ::Core::Interactions::DoShakePreset shakeRotatePreset;
  ::Core::Interactions::DoShakePreset shakePositionPreset;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;

  void ManualAwake() override;
  void Show();
  void Hide();
  void ShakeCharacters();
  bool IsShown() const;

 protected:
  void OnDestroy() override;

 private:
  // Scale, position and rotation for one character, with the pose it goes back to.
  struct CharacterShake {
    Engine::Tweening::Tween scale, position, rotation;
  };
  void Shake(::Core::Wardrobe::Wardrobe_Character* character, CharacterShake& shake);

  CharacterShake frontShake;
  CharacterShake backShake;
  ::Core::Wardrobe::PlayerLookChanges lookChanges;
};

}  // namespace Core::UI::Wardrobe
