#include "game/Core/Shop/IncomeMultiplierShopOffer.h"

#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Products/ModifiersProductsHelper.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Shop {

void IncomeMultiplierShopOffer::Init() {
  helper_ = ::Infrastructure::Services::Service::Find<::Core::IAP::ModifiersProductsHelper>();
  itemsByKey_.clear();
  for (const auto& item : shopItemData)
    if (item) itemsByKey_.emplace(item->key, item.get());
  SetUp();
  if (purchaseButton && !listening_) {
    purchaseButton->onClick.AddListener(this, &IncomeMultiplierShopOffer::PurchaseButton_OnClick);
    listening_ = true;
  }
  if (helper_ && !modifierChanged_)
    modifierChanged_ = helper_->OnCurrentModifierChanged.Add([this](::Core::IAP::ProductKey) { SetUp(); }, this);
}

void IncomeMultiplierShopOffer::SetUp() {
  const auto owned = helper_ ? helper_->CurrentProduct() : ::Core::IAP::ProductKey::None;
  if (productsData.empty() || (productsData.back() && productsData.back()->key == owned && owned != ::Core::IAP::ProductKey::None)) {
    Hide();
    return;
  }
  currentProductData = productsData.front();
  for (size_t i = 0; i + 1 < productsData.size(); ++i)
    if (productsData[i] && productsData[i]->key == owned) currentProductData = productsData[i + 1];
  Show();
  Redraw();
}

void IncomeMultiplierShopOffer::Redraw() {
  if (!currentProductData) return;
  if (auto* iap = ::Core::IAP::IAPProvider::Instance; iap && priceText) {
    if (auto entry = iap->GetProductById(currentProductData->id))
      priceText->SetText(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*entry));
  }
  const auto found = itemsByKey_.find(currentProductData->key);
  if (found == itemsByKey_.end()) return;
  ShopItemData& entry = *found->second;
  simpleFormatSet.SetObject(entry.description);
  if (headerText) simpleFormatSet.SetupText(*headerText);
  ::Core::Localization::Helper::DataSetterToLocalizationTextFormat::SetDataToIndex(
      descriptionLocalizationSetter.AdditionalFormatObjectsToText, Engine::Format(descriptionIncomeValueFormat, entry.description),
      indexToSet);
  if (descriptionText) descriptionLocalizationSetter.SetupText(*descriptionText);
  if (multiplierIcon) multiplierIcon->SetSprite(entry.icon);
}

void IncomeMultiplierShopOffer::Show() {
  if (content) content->SetActive(true);
}

void IncomeMultiplierShopOffer::Hide() {
  if (content) content->SetActive(false);
}

void IncomeMultiplierShopOffer::PurchaseButton_OnClick() {
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
    ::Core::UI::Providers::NoInternetWarningUIProvider::Show(purchaseButton->transform()->position());
    return;
  }
  if (!currentProductData || OnPurchaseRequest.Count() == 0) return;
  const auto found = itemsByKey_.find(currentProductData->key);
  OnPurchaseRequest.Invoke(currentProductData.get(), found == itemsByKey_.end() ? nullptr : found->second, [](bool success) {
    if (success) ::Core::UI::Providers::ShopUIProvider::HideShopUI();
  });
}

void IncomeMultiplierShopOffer::Unsubscribe() {
  if (purchaseButton && listening_) purchaseButton->onClick.RemoveListener(this, &IncomeMultiplierShopOffer::PurchaseButton_OnClick);
  listening_ = false;
  if (helper_ && modifierChanged_) helper_->OnCurrentModifierChanged.Remove(modifierChanged_);
  modifierChanged_ = 0;
}

void IncomeMultiplierShopOffer::OnDestroy() { Unsubscribe(); }

}  // namespace Core::Shop
