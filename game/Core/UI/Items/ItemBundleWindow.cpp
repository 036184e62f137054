#include "game/Core/UI/Items/ItemBundleWindow.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI::ConsumableItems {

Engine::UI::RectTransform* ItemBundleWindow::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void ItemBundleWindow::SetPrice(const std::string& price) {
  if (priceText) priceText->SetText(Engine::Format(priceTextFormat, price));
}

void ItemBundleWindow::SetWorth(int worth) {
  if (worthText) worthText->SetText(Engine::Format(worthTextFormat, worth));
}

bool ItemBundleWindow::IsShown() const {
  return content && content->gameObject()->activeSelf() && content->interactable();
}

void ItemBundleWindow::BindButtons() {
  if (buttonsSubscribed_) return;
  if (purchaseButton) purchaseSubscription_ = purchaseButton->onClick.AddListener([this] { PurchaseButton_OnClick(); }, this);
  if (closeButton) closeSubscription_ = closeButton->onClick.AddListener([this] { CloseButton_OnClick(); }, this);
  buttonsSubscribed_ = true;
}

void ItemBundleWindow::ShowContent(bool purchasable) {
  if (purchaseButton) purchaseButton->SetInteractable(purchasable);
  if (content) ::Extensions::Show(*content, 0.4f);
  RebuildViews(itemsViews);
}

void ItemBundleWindow::HideContent(std::function<void()> callback) {
  if (content)
    ::Extensions::Hide(*content, std::move(callback), 0.3f, 0.1f);
  else if (callback)
    callback();
}

void ItemBundleWindow::TapFeedback() {
  Engine::Haptics::Medium();
  ::Audio::AudioExtensions::PlayAll(clickSounds);
}

void ItemBundleWindow::ShowPurchaseResult(UICallback result) {
  if (result == UICallback::Success)
    EnableParticles(itemsViews);
  else if (result == UICallback::NoInternet)
    Providers::NoInternetWarningUIProvider::ShowAt(purchaseButton.get());
}

void ItemBundleWindow::OnDestroy() {
  if (purchaseButton) purchaseButton->onClick.RemoveListener(purchaseSubscription_);
  if (closeButton) closeButton->onClick.RemoveListener(closeSubscription_);
}

}  // namespace Core::UI::ConsumableItems
