#pragma once
// An image that shows the icon of the player's chosen hero kind and follows a change of it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "game/Core/Characters/PersonType.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::UI::IconChanger {

struct CharacterIconData {
  PersonType personType = PersonType::None;
  std::shared_ptr<const Engine::UI::Sprite> icon;
};

class IconChangerByPersonType : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Image> targetIcon;
  std::vector<CharacterIconData> characterIconData;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Takes an unset image from the first one below.
  void OnValidate();

 private:
  void ShowFor(PersonType personType);
  Engine::SubscriptionId subscription_ = 0;
};

}  // namespace Core::UI::IconChanger
