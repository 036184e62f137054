#include "game/Core/UI/MoneyCounter/MoneyMultiplierEffectUI.h"

#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void MoneyMultiplierEffectUI::Awake() {
  globalData = Service::Find<GlobalData>();
  iAPProvider = Engine::Ptr<::Core::IAP::IAPProvider>(Service::Find<::Core::IAP::IAPProvider>());
  Refresh();
  if (iAPProvider) iAPProvider->OnProductPurchased.Add(this, &MoneyMultiplierEffectUI::IAPProvider_OnProductPurchased);
}

void MoneyMultiplierEffectUI::OnDestroy() {
  if (iAPProvider) iAPProvider->OnProductPurchased.Remove(this, &MoneyMultiplierEffectUI::IAPProvider_OnProductPurchased);
}

void MoneyMultiplierEffectUI::Refresh() {
  if (TryGetCurrentOffer())
    Show();
  else if (content)
    content->SetActive(false);
}

bool MoneyMultiplierEffectUI::TryGetCurrentOffer() {
  if (globalData && globalData->saveData) {
    for (const auto& id : globalData->saveData->purchasedIAPProducts.value())
      for (const auto& offer : offersData)
        if (offer.productData && offer.productData->id == id) currentOffer = offer;
  }
  return static_cast<bool>(currentOffer.productData);
}

void MoneyMultiplierEffectUI::Show() {
  if (multiplierNumberIcon && currentOffer.shopItemData) multiplierNumberIcon->SetSprite(currentOffer.shopItemData->icon);
  if (content) content->SetActive(true);
}

void MoneyMultiplierEffectUI::Hide() {
  if (content) content->SetActive(false);
}

void MoneyMultiplierEffectUI::IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData&) { Refresh(); }

}  // namespace Core::UI
