#pragma once
// A badge in a screen that shows the icon of the money-multiplier product the player owns; off
// while none is owned.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Core::IAP {
class IAPProvider;
class IAPProductData;
}  // namespace Core::IAP
namespace Core::Shop {
class ShopItemData;
}
namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::UI {

class MoneyMultiplierEffectUI : public Engine::Behaviour {
 public:
  struct OfferData {
    Engine::Ptr<::Core::Shop::ShopItemData> shopItemData;
    Engine::Ptr<::Core::IAP::IAPProductData> productData;
  };

  std::vector<OfferData> offersData;
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Image> multiplierNumberIcon;

  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  Engine::Ptr<::Core::IAP::IAPProvider> iAPProvider;
  // Kept when nothing owned matches.
  OfferData currentOffer;

  // Makes the last entry whose product is among the bought ones current; false while none is.
  bool TryGetCurrentOffer();
  void Show();
  void Hide();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product);
};

}  // namespace Core::UI
