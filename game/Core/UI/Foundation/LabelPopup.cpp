#include "game/Core/UI/Foundation/LabelPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

namespace Core::UI {

void LabelPopup::Init(const std::string& value, const Engine::Color& color,
                      std::shared_ptr<const Engine::UI::Sprite> iconSprite,
                      std::shared_ptr<const Engine::UI::Sprite> backgroundSprite) {
  if (text) {
    text->SetText(value);
    text->SetColor(color);
  }
  if (icon) icon->SetSprite(std::move(iconSprite));
  if (iconBackground) {
    iconBackground->gameObject()->SetActive(static_cast<bool>(backgroundSprite));
    iconBackground->SetSprite(std::move(backgroundSprite));
  }
}

Engine::Tweening::Tween LabelPopup::DoFade(float alpha, float seconds) {
  if (!canvasGroup) return {};
  return Engine::UI::DOFade(*canvasGroup, alpha, seconds).SetLink(*gameObject());
}

void LabelPopup::SetAlpha(float value) {
  if (canvasGroup) canvasGroup->SetAlpha(value);
}

}  // namespace Core::UI
