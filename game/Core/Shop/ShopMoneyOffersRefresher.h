#pragma once
// The shop's money packs: each pays a multiple of the next spend area's cost; a bought pack stays
// sold out (across closing the shop and restarting the game) until the refresh countdown ends or
// the player pays gems to refresh at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "game/Core/IAP/Products/ProductKey.h"
#include "game/Core/Shop/IShopItemsUpdater.h"

namespace Engine::UI {
class Button;
}
namespace Core::Helpers {
class SavableTimer;
class TimerUI;
}  // namespace Core::Helpers
namespace Core::IAP {
class ProductData;
class ShopProductData;
}  // namespace Core::IAP
namespace Core::Requirements {
class CurrencyRequirement;
}
namespace Core::UI::Shop {
class ShopItemUI;
}

namespace Core::Shop {

class Currency_ShopItemBar;

struct UpdatableMoneyOffer {
  Engine::Ptr<::Core::UI::Shop::ShopItemUI> shopItemUI;
  Engine::Ptr<::Core::IAP::ShopProductData> shopProductData;
  // From the remote multipliers.
  float moneyMultiplier = 0.0f;
};

class ShopMoneyOffersRefresher : public Engine::Behaviour, public IShopItemsUpdater {
 public:
  struct SaveData {
    std::vector<::Core::IAP::ProductKey> soldOutProducts;
    ENGINE_JSON_FIELDS(SaveData, soldOutProducts)
  };

  std::string uniqueID = "shop_money_offers_refresher";
  Engine::Ptr<Currency_ShopItemBar> moneyItemBar;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  std::vector<UpdatableMoneyOffer> updatableOffers;
  Engine::Ptr<Engine::UI::Button> refreshButton;
  Engine::Ptr<::Core::Requirements::CurrencyRequirement> currencyRequirement;
  SaveData saveData;
  std::shared_ptr<::Core::Helpers::SavableTimer> timer;

  ~ShopMoneyOffersRefresher() override;
  void Initialize() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetTimer();
  void Timer_OnComplete();
  void UpdateOffers();
  void UpdateAmount(UpdatableMoneyOffer& offer);
  void RefreshButton_OnClick();
  void OnSoldOut(::Core::UI::Shop::ShopItemUI* item, ::Core::IAP::ProductData* product);
  void RetireTimer();
  void Unsubscribe();

  // The timer replaced last, kept until the next replacement: it may be the one whose completion
  // is running.
  std::shared_ptr<::Core::Helpers::SavableTimer> retired_;
  bool subscribed_ = false;
};

}  // namespace Core::Shop
