#pragma once
// The shop behind its window: unlocks it once the player has enough stars (or at once in review
// mode), opens and closes the window, buys what the window asks for (store products through the
// purchase service, game-currency products from the player's balance), grants the one-time
// first-purchase bonus, relays the button's red dot and reports the shop's analytics.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "game/Core/IAP/Products/ProductKey.h"
#include "game/Infrastructure/Currency/CurrencyType.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Core::IAP {
class IAPProvider;
class ProductData;
class ShopProductData;
}  // namespace Core::IAP
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Infrastructure::Services {
class GameFactory;
class GlobalData;
}  // namespace Infrastructure::Services

namespace Core::Shop {

class ShopItemData;

class ShopController : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  using ResultCallback = std::function<void(bool)>;

  // Read by the features that offer gem-priced choices; stays true for the run once unlocked.
  static inline bool IsShopEnabled = false;

  struct SaveData {
    // Every product bought through the shop, repeats included.
    std::vector<::Core::IAP::ProductKey> purchasedProducts;
    bool isShopEnabled = false;
    bool isFirstPurchaseBonusAvailable = true;
    int showShopAnalyticsNumID = 0;
    int hideShopAnalyticsNumID = 0;
    int moneyOffersRefreshAnalyticsNumID = 0;
    int moneyOffersPurchaseAnalyticsNumID = 0;
    ENGINE_JSON_FIELDS(SaveData, purchasedProducts, isShopEnabled, isFirstPurchaseBonusAvailable, showShopAnalyticsNumID,
                       hideShopAnalyticsNumID, moneyOffersRefreshAnalyticsNumID, moneyOffersPurchaseAnalyticsNumID)
  };
  static constexpr const char* kOutcomePlace = "currency_outcome_shop";
  static constexpr const char* kAnalyticsId = "shop";

  std::string uniqueID = "shop_controller";
  SaveData saveData;
  ResultCallback onProductPurchasedCallback;
  ::Core::IAP::ProductData* purchasingProductData = nullptr;
  Engine::Ptr<::Core::Characters::Player::Hero> player;

  ~ShopController() override;
  void OnServiceCreated() override;

  // A fresh process: locked again.
  static void ResetForNewRun() { IsShopEnabled = false; }

 private:
  bool CheckShopEnabled();
  void EnableShop();
  void CreateShopButton();
  void GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero);
  void OnStarsChanged(int stars);
  void OnOpenButtonPressed();
  void OnShopCurrencyBarScroll(::Infrastructure::Currencies::CurrencyType type);
  void OnPurchaseRequest(::Core::IAP::ProductData* product, ShopItemData* item, ResultCallback callback);
  void BuyForGameCurrency(::Core::IAP::ShopProductData& product);
  void StorePurchaseAnswered(unsigned request, ::Core::IAP::ProductData* product, bool success);
  void ApplyFirstPurchaseBonus(::Core::IAP::ProductData& product);
  void Record(::Core::IAP::ProductData& product);
  void Save();
  std::string CurrentTileId() const;
  void Unsubscribe();

  ::Core::IAP::IAPProvider* iAPProvider_ = nullptr;
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore_ = nullptr;
  ::Infrastructure::Services::GameFactory* gameFactory_ = nullptr;
  ::Infrastructure::Services::GlobalData* globalData_ = nullptr;
  // Numbers the shop's store requests, so each answer is matched to the request it belongs to.
  unsigned request_ = 0;
  Engine::Ptr<::Core::Characters::Player::Hero> starsOf_;
  bool subscribed_ = false;
};

}  // namespace Core::Shop
