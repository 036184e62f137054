#include "game/Core/UI/Wardrobe/Wardrobe_Item.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"

namespace Core::UI::Wardrobe {

void Wardrobe_Item::Awake() {
  if (selectButton) selectButton->onClick.AddListener(this, &Wardrobe_Item::SelectButton_OnClick);
}

void Wardrobe_Item::OnDestroy() {
  selectShakeTween.Kill(false);
  if (selectButton) selectButton->onClick.RemoveListener(this, &Wardrobe_Item::SelectButton_OnClick);
}

void Wardrobe_Item::Redraw(const std::string& id, std::shared_ptr<const Engine::Rendering::Sprite> picture,
                           Wardrobe_ItemState itemState) {
  uniqueID = id;
  if (icon) icon->SetSprite(std::move(picture));
  SetState(itemState);
}

void Wardrobe_Item::SetState(Wardrobe_ItemState itemState) {
  state = itemState;
  for (const auto& group : stateRelatedObjects) {
    for (const auto& go : group.showOnState)
      if (go) go->SetActive(false);
    for (const auto& go : group.hideOnState)
      if (go) go->SetActive(true);
  }
  for (const auto& group : stateRelatedObjects) {
    if (group.state != itemState) continue;
    for (const auto& go : group.showOnState)
      if (go) go->SetActive(true);
    for (const auto& go : group.hideOnState)
      if (go) go->SetActive(false);
    break;
  }
  const bool grey = itemState == Wardrobe_ItemState::Locked || itemState == Wardrobe_ItemState::Unknown;
  for (const auto& effect : grayscaleEffects)
    if (effect) effect->SetEnabled(grey);
}

void Wardrobe_Item::SelectButton_OnClick() {
  OnSelectButtonPressed.Invoke(this);
  Shake();
  Engine::Haptics::Light();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}

void Wardrobe_Item::Shake() {
  // Completing the previous punch puts the content back at rest before the next starts.
  selectShakeTween.Kill(true);
  if (!content) return;
  selectShakeTween = Engine::Tweening::DOPunchScale(*content, shakePreset.strength, shakePreset.duration, 10, 1.0f)
                         .SetEase(shakePreset.easing);
}

}  // namespace Core::UI::Wardrobe
