#pragma once
// A small label that pops up with a value, an icon and an optional icon background, and fades.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Core {

class LabelPopup : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> valueText;
  Engine::Ptr<Engine::UI::Image> iconBG;
  Engine::Ptr<Engine::UI::Image> icon;

  // The background's object is active exactly when a background sprite is given.
  void Init(const std::string& value, const Engine::Color& color, std::shared_ptr<const Engine::UI::Sprite> iconSprite,
            std::shared_ptr<const Engine::UI::Sprite> backgroundSprite);
  // Not awaited here: the caller sequences it.
  Engine::Tweening::Tween DoFade(float endValue, float duration);
  void SetAlpha(int value);
};

}  // namespace Core
