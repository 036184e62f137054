#include "game/Core/UI/Shop/GemOfferUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/UI/CurrencyReward/CurrencySpreadAnimation.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::UI {

namespace {

void PlayClick() {
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

}  // namespace

GemOfferUI::~GemOfferUI() {
  closeCall_.Kill(false);
  StopListening();
  if (awake_) {
    if (closeButton) closeButton->onClick.RemoveListener(this, &GemOfferUI::CloseButton_OnClick);
    for (auto& button : purchaseButtons)
      if (button) button->onClick.RemoveListener(this, &GemOfferUI::PurchaseButton_OnClick);
  }
  if (isDisplayed_) UIRoot::RemoveConfiguration(this);
}

Engine::UI::RectTransform* GemOfferUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

uint64_t GemOfferUI::GemsOf(const ::Core::IAP::IAPProductData& product) {
  ::Core::IAP::IAPCurrencyItem* item = nullptr;
  return product.TryGetItem(item) ? item->Currency().value : 0;
}

void GemOfferUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  iAPProvider = ::Core::IAP::IAPProvider::Instance;
  if (closeButton) closeButton->onClick.AddListener(this, &GemOfferUI::CloseButton_OnClick);
  for (auto& button : purchaseButtons)
    if (button) button->onClick.AddListener(this, &GemOfferUI::PurchaseButton_OnClick);
  if (content) content->gameObject()->SetActive(false);
}

void GemOfferUI::Init(uint64_t requiredGems, std::function<void(bool)> callback) {
  resultCallback = std::move(callback);
  currentOfferData = {};
  for (const auto& offer : offersData) {
    if (!offer.productData) continue;
    currentOfferData = offer;
    if (GemsOf(*offer.productData) >= requiredGems) break;
  }
  const auto* product = CurrentProduct();
  if (!product) {
    Engine::Log::Error("GemOfferUI has no gem pack to offer.", this);
    return;
  }
  if (priceText) priceText->SetText(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*product));
  const uint64_t gems = GemsOf(*product);
  if (currencyText) currencyText->SetText(gems > 0 ? SimpleTypeExtentions::FormatToBigNumber(gems) : "???");
  if (icon && currentOfferData.shopItemData) icon->SetSprite(currentOfferData.shopItemData->icon);
}

void GemOfferUI::Show() {
  if (content) ::Extensions::Show(*content, kFadeTime);
  for (auto& button : purchaseButtons)
    if (button) button->SetInteractable(true);
  if (!iAPProvider) iAPProvider = ::Core::IAP::IAPProvider::Instance;
  if (iAPProvider && !purchased_) purchased_ = iAPProvider->OnProductPurchased.Add(this, &GemOfferUI::IAPProvider_OnProductPurchased);
  if (!isDisplayed_) UIRoot::AddConfiguration(this);
  isDisplayed_ = true;
}

void GemOfferUI::Hide(std::function<void()> callback) {
  StopListening();
  if (content) ::Extensions::Hide(*content, std::move(callback));
  else if (callback) callback();
  if (isDisplayed_) UIRoot::RemoveConfiguration(this);
  isDisplayed_ = false;
}

void GemOfferUI::StopListening() {
  if (purchased_ && iAPProvider) iAPProvider->OnProductPurchased.Remove(purchased_);
  purchased_ = 0;
}

void GemOfferUI::PurchaseButton_OnClick() {
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
    const auto& first = purchaseButtons.empty() ? Engine::Ptr<Engine::UI::Button>() : purchaseButtons.front();
    Providers::NoInternetWarningUIProvider::Show(first ? first->transform()->position() : Engine::Vector3(0.0f));
  } else if (const auto* product = CurrentProduct(); product && iAPProvider) {
    iAPProvider->BuyProductById(product->id);
  }
  PlayClick();
}

void GemOfferUI::CloseButton_OnClick() {
  Providers::ShopUIProvider::HideGemOfferUI();
  PlayClick();
}

void GemOfferUI::IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product) {
  const auto* current = CurrentProduct();
  if (!current || product.id != current->id) return;
  for (auto& button : purchaseButtons)
    if (button) button->SetInteractable(false);
  if (spreadAnimation && currentOfferData.shopItemData) spreadAnimation->PlayAnimation(currentOfferData.shopItemData->icon);
  currentOfferData = {};
  closeCall_.Kill(false);
  closeCall_ = Engine::Tweening::DOVirtual::DelayedCall(kCloseAfterPurchase, [this] {
                 // The answer is taken first: the hide may end this window's run.
                 auto callback = std::move(resultCallback);
                 resultCallback = nullptr;
                 Providers::ShopUIProvider::HideGemOfferUI();
                 if (callback) callback(true);
               }).AddGuard(*this);
}

}  // namespace Core::UI
