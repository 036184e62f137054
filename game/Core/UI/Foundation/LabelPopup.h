#pragma once
// A small label that pops up with a text, an icon and an icon background, and fades away.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Core::UI {

class LabelPopup : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Text> text;
  Engine::Ptr<Engine::UI::Image> icon;
  Engine::Ptr<Engine::UI::Image> iconBackground;
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;

  // No background sprite hides the background.
  void Init(const std::string& value, const Engine::Color& color, std::shared_ptr<const Engine::UI::Sprite> iconSprite,
            std::shared_ptr<const Engine::UI::Sprite> backgroundSprite);
  Engine::Tweening::Tween DoFade(float alpha, float seconds);
  void SetAlpha(float value);
};

}  // namespace Core::UI
