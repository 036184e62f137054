#include "game/Core/Shop/Cards/ManagersBoughtUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Shop/Cards/ManagerShopOfferPart.h"

namespace Core::Shop {

void ManagersBoughtUI::Init(const ManagerPartData& data) {
  if (headerText) headerText->SetText(data.headerText);
  if (businessImage) businessImage->SetSprite(data.businessIcon);
  if (content) content->gameObject()->SetActive(true);
}

bool ManagersBoughtUI::IsShown() const { return content && content->gameObject()->activeSelf(); }

void ManagersBoughtUI::OnEnable() {
  if (okButton && !listening_) {
    okButton->onClick.AddListener(this, &ManagersBoughtUI::OkButton_OnClick);
    listening_ = true;
  }
}

void ManagersBoughtUI::OnDisable() {
  if (okButton && listening_) okButton->onClick.RemoveListener(this, &ManagersBoughtUI::OkButton_OnClick);
  listening_ = false;
}

void ManagersBoughtUI::OkButton_OnClick() {
  ::Audio::AudioExtensions::Play(okSounds);
  if (content) content->gameObject()->SetActive(false);
}

}  // namespace Core::Shop
