#pragma once
// The shop's no-ads card: shown while the no-ads offer is available, with the product's store
// price and its bonus gems; a press opens the full no-ads offer (closing the shop first when
// authored so). The card goes once the product is bought.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Core::Offers {

class NoAdsOffer;

class NoAdsShopOffer : public Engine::Behaviour {
 public:
  bool isNeedHideShopUI = false;
  Engine::Ptr<Engine::GameObject> content;
  // Receives the gem amount.
  ::Core::Localization::SimpleFormatSet coinsText;
  Engine::Ptr<Engine::UI::Text> gemsCountText;
  Engine::Ptr<::Core::IAP::IAPProductData> noAdsProduct;
  Engine::Ptr<Engine::UI::Text> costCount;
  Engine::Ptr<Engine::UI::Button> purchaseButton;

  void Init();
  void Show();
  void Hide();
  void ShowFullScreenOffer();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PurchaseButton_OnClick();
  void NoAdsOffer_OnPurchased();

  NoAdsOffer* offer_ = nullptr;
  Engine::SubscriptionId purchased_ = 0;
  bool listening_ = false;
};

}  // namespace Core::Offers
