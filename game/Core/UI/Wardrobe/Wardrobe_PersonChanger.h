#pragma once
// The person switch of the wardrobe: each press asks for the other body, shows its pictures and
// gives the switch and its arrows a little punch.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/Interactions/DoShakePreset.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::UI::Wardrobe {

class Wardrobe_PersonChanger : public Engine::Behaviour {
 public:
  struct PersonIconData {
    PersonType personType = PersonType::None;
    std::shared_ptr<Engine::Rendering::Sprite> largeIconSprite;
    std::shared_ptr<Engine::Rendering::Sprite> smallIconSprite;
  };

  Engine::Ptr<Engine::UI::Button> changeButton;
  Engine::Ptr<Engine::UI::Image> largeIcon;
  Engine::Ptr<Engine::UI::Image> smallIcon;
  std::vector<PersonIconData> personIconsData;
  ::Core::Interactions::DoShakePreset iconShakePreset;
  ::Core::Interactions::DoShakePreset arrowsShakePreset;
  Engine::Ptr<Engine::Transform> arrowsParent;
  std::vector<::Audio::AudioKey> toggleSounds;
  PersonType selectedPersonType = PersonType::Male;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;

  void PlayToggleSound();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ChangeButton_OnClick();
  static void Punch(Engine::Tweening::Tween& running, Engine::Transform* target, const ::Core::Interactions::DoShakePreset& preset);

  Engine::Tweening::Tween iconTween;
  Engine::Tweening::Tween arrowsTween;
};

}  // namespace Core::UI::Wardrobe
