#include "game/Core/UI/Foundation/LabelPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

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
  Engine::Ptr<Engine::UI::CanvasGroup> group = canvasGroup;
  return Engine::Tweening::DOTween::To([group] { return group ? group->alpha() : 0.0f; },
                                       [group](float a) {
                                         if (group) group->SetAlpha(a);
                                       },
                                       alpha, seconds)
      .SetLink(*gameObject());
}

void LabelPopup::SetAlpha(float value) {
  if (canvasGroup) canvasGroup->SetAlpha(value);
}

}  // namespace Core::UI
