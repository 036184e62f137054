#pragma once
// One business in a list of businesses: its icon and its name.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Core::UI {

class BusinessItemBar : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Image> icon;
  Engine::Ptr<Engine::UI::Text> nameText;

  // The sprite a business's catalogue icon names; none for an empty name.
  static std::shared_ptr<const Engine::Rendering::Sprite> IconSprite(const std::string& iconName);

  void Redraw(const std::string& name, std::shared_ptr<const Engine::Rendering::Sprite> sprite) {
    SetNameText(name);
    SetIcon(std::move(sprite));
  }
  void SetNameText(const std::string& name) {
    if (nameText) nameText->SetText(name);
  }
  void SetIcon(std::shared_ptr<const Engine::Rendering::Sprite> sprite) {
    if (icon) icon->SetSprite(std::move(sprite));
  }
};

}  // namespace Core::UI
