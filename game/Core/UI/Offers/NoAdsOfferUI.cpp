#include "game/Core/UI/Offers/NoAdsOfferUI.h"

#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::UI {

NoAdsOfferUI::~NoAdsOfferUI() {
  if (!wired_) return;
  if (closeButton) closeButton->onClick.RemoveListener(this, &NoAdsOfferUI::CloseButton_OnClick);
  if (purchaseButton) purchaseButton->onClick.RemoveListener(this, &NoAdsOfferUI::PurchaseButton_OnClick);
}

Engine::UI::RectTransform* NoAdsOfferUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void NoAdsOfferUI::Init(std::function<void()> onPurchaseRequestCallback) {
  onPuchaseButtonClickCallback = std::move(onPurchaseRequestCallback);
  // Wired once, however often the offer is initialised.
  if (wired_) return;
  wired_ = true;
  if (closeButton) closeButton->onClick.AddListener(this, &NoAdsOfferUI::CloseButton_OnClick);
  if (purchaseButton) purchaseButton->onClick.AddListener(this, &NoAdsOfferUI::PurchaseButton_OnClick);
}

void NoAdsOfferUI::Show() {
  if (content) content->SetActive(true);
  UIRoot::AddConfiguration(this);
}

void NoAdsOfferUI::Hide() {
  if (content) content->SetActive(false);
  UIRoot::RemoveConfiguration(this);
}

void NoAdsOfferUI::SetPriceText(const std::string& text) {
  if (priceText) priceText->SetText(text);
}

void NoAdsOfferUI::SetGemsText(const std::string& text) {
  if (gemsText) gemsText->SetText(Engine::Format(gemsTextFormat, text));
}

void NoAdsOfferUI::SetGemsValue(uint64_t gemsValue) { SetGemsText(SimpleTypeExtentions::FormatToBigNumber(gemsValue)); }

void NoAdsOfferUI::PurchaseButton_OnClick() {
  if (::Infrastructure::Services::InternetStatus::IsConnected()) {
    if (onPuchaseButtonClickCallback) onPuchaseButtonClickCallback();
  } else {
    Providers::NoInternetWarningUIProvider::Show(purchaseButton->transform()->position());
  }
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Special_1, nullptr);
  Engine::Haptics::Light();
}

void NoAdsOfferUI::CloseButton_OnClick() {
  Providers::NoAdsOfferUIProvider::Hide();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

}  // namespace Core::UI
