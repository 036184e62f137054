#include "game/Core/Shop/Cards/PiggyBankShopOffer.h"

#include "engine/core/GameObject.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Shop {

void PiggyBankShopOffer::Awake() {
  iAPProvider = ::Core::IAP::IAPProvider::Instance;
  if (!iAPProvider || !iAPProvider->RemoteData().reviewModeEnabled) {
    gameObject()->SetActive(false);
    return;
  }
  if (purchaseButton && !listening_) {
    purchaseButton->onClick.AddListener(this, &PiggyBankShopOffer::PurchaseButton_OnClick);
    listening_ = true;
  }
  piggyBankController = ::Infrastructure::Services::Service::Find<::Core::PiggyBank::PiggyBankController>();
  if (!piggyBankController) return;
  // Each review opening makes a new bank, whatever one was running.
  piggyBankController->GenerateBank();
  if (gemsCountText)
    gemsCountText->SetText(Engine::Format(gemCountTextFormat, SimpleTypeExtentions::FormatToBigNumber(piggyBankController->GemReward())));
  if (moneyCountText)
    moneyCountText->SetText(
        Engine::Format(moneyCountTextFormat, SimpleTypeExtentions::FormatToBigNumber(piggyBankController->TargetPiggyBankCapacity())));
}

void PiggyBankShopOffer::PurchaseButton_OnClick() {
  if (piggyBankController) piggyBankController->AddMoney(piggyBankController->TargetPiggyBankCapacity());
  ::Core::UI::Providers::ShopUIProvider::HideShopUI();
}

void PiggyBankShopOffer::OnDestroy() {
  if (purchaseButton && listening_) purchaseButton->onClick.RemoveListener(this, &PiggyBankShopOffer::PurchaseButton_OnClick);
  listening_ = false;
}

}  // namespace Core::Shop
