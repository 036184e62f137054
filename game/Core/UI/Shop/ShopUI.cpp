#include "game/Core/UI/Shop/ShopUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI {

ShopUI::~ShopUI() {
  if (closeButton) closeButton->onClick.RemoveListener(this, &ShopUI::CloseButton_OnClick);
  if (isDisplayed_) UIRoot::RemoveConfiguration(this);
}

Engine::UI::RectTransform* ShopUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void ShopUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  // The screen silences the game and keeps interstitials out while it is shown.
  config.disableGameSounds = true;
  config.disableInterstitial = true;
  if (closeButton) closeButton->onClick.AddListener(this, &ShopUI::CloseButton_OnClick);
  if (content) content->gameObject()->SetActive(false);
}

void ShopUI::Show() {
  if (isDisplayed_) return;
  isDisplayed_ = true;
  if (content) ::Extensions::Show(*content, kFadeTime);
  UIRoot::AddConfiguration(this);
}

void ShopUI::Hide(std::function<void()> onAnimationEndCallback) {
  if (!isDisplayed_) return;
  isDisplayed_ = false;
  UIRoot::RemoveConfiguration(this);
  if (content) ::Extensions::Hide(*content, std::move(onAnimationEndCallback));
  else if (onAnimationEndCallback) onAnimationEndCallback();
}

void ShopUI::Interrupted() {
  if (content) content->gameObject()->SetActive(false);
  if (isDisplayed_) UIRoot::RemoveConfiguration(this);
  isDisplayed_ = false;
}

void ShopUI::SetBonusMarks(bool on) {
  for (auto& mark : firstPurchaseBonusMarks)
    if (mark) mark->SetActive(on);
}

void ShopUI::CloseButton_OnClick() { Providers::ShopUIProvider::OnShopCloseButtonPressed(); }

}  // namespace Core::UI
