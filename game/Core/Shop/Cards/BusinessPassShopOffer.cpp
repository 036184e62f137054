/*
 * Shows or hides the card each time it is enabled and, on a press, swaps the shop for the pass's
 * offer window.
 */
#include "game/Core/Shop/Cards/BusinessPassShopOffer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Shop {

void BusinessPassShopOffer::Awake() {
  // listening_ keeps the handler from being added twice and tells OnDestroy whether there is one
  // to remove.
  if (purchaseButton && !listening_) {
    purchaseButton->onClick.AddListener(this, &BusinessPassShopOffer::PurchaseButton_OnClick);
    listening_ = true;
  }
}

void BusinessPassShopOffer::OnEnable() {
  iAPProvider = ::Core::IAP::IAPProvider::Instance;
  battlePass_Service = ::Infrastructure::Services::Service::Find<::Core::BattlePass::BattlePass_Service>();
  const bool review = iAPProvider && iAPProvider->RemoteData().reviewModeEnabled;
  // Without an IAP provider the card counts as outside the mode and hides. Without a battle pass
  // service the purchase cannot be checked, so the card stays visible while reviewModeEnabled is
  // set.
  if (!review || (battlePass_Service && battlePass_Service->HasPurchasedOffer(offerType))) gameObject()->SetActive(false);
}

void BusinessPassShopOffer::PurchaseButton_OnClick() {
  ::Core::UI::Providers::BattlePassUIProvider::InitOfferUI(offerType);
  ::Core::UI::Providers::BattlePassUIProvider::ShowOfferUI(offerType);
  ::Core::UI::Providers::ShopUIProvider::HideShopUI();
}

void BusinessPassShopOffer::OnDestroy() {
  if (purchaseButton && listening_) purchaseButton->onClick.RemoveListener(this, &BusinessPassShopOffer::PurchaseButton_OnClick);
  listening_ = false;
}

}  // namespace Core::Shop
