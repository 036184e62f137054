/*
 * Fills a popup label and gives access to its fade. Each widget is optional and is skipped when
 * unset, so one class serves templates with fewer parts.
 */
#include "game/Core/UI/Foundation/LabelPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

namespace Core {

void LabelPopup::Init(const std::string& value, const Engine::Color& color,
                      std::shared_ptr<const Engine::UI::Sprite> iconSprite,
                      std::shared_ptr<const Engine::UI::Sprite> backgroundSprite) {
  if (valueText) {
    valueText->SetText(value);
    valueText->SetColor(color);
  }
  if (icon) icon->SetSprite(std::move(iconSprite));
  if (iconBG) {
    // The activation reads the sprite pointer before the next line moves it away and leaves it
    // empty.
    iconBG->gameObject()->SetActive(static_cast<bool>(backgroundSprite));
    if (backgroundSprite) iconBG->SetSprite(std::move(backgroundSprite));
  }
}

Engine::Tweening::Tween LabelPopup::DoFade(float endValue, float duration) {
  // Without a content group the caller gets a default tween, not a failure.
  if (!content) return {};
  // The link ends the tween with this object, so it can't go on fading a destroyed group.
  return Engine::UI::DOFade(*content, endValue, duration).SetLink(*gameObject());
}

void LabelPopup::SetAlpha(int value) {
  if (content) content->SetAlpha(static_cast<float>(value));
}

}  // namespace Core
