#pragma once
// One row of shop cards: card i sells product i under shop entry i. A card's press goes out as
// the row's purchase request, and the answer goes back to that card; a currency row also sends the
// bought pack's icon flying to the shop's counter.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

class CurrencySpreadAnimator;
namespace Core::IAP {
class ProductData;
}
namespace Core::UI::Shop {
class ShopItemUI;
}

namespace Core::Shop {

class ShopItemData;

class ShopItemsBar : public Engine::Behaviour {
 public:
  using ResultCallback = std::function<void(bool)>;

  Engine::Event<::Core::IAP::ProductData*, ShopItemData*, ResultCallback> OnPurchaseRequest;
  Engine::Ptr<Engine::GameObject> content;
  std::vector<Engine::Ptr<::Core::UI::Shop::ShopItemUI>> shopItems;
  std::vector<Engine::Ptr<ShopItemData>> itemsData;
  std::vector<Engine::Ptr<::Core::IAP::ProductData>> productsData;
  std::vector<Engine::Ptr<Engine::GameObject>> onFirstPurchaseBonusShow;
  std::vector<Engine::Ptr<Engine::GameObject>> onFirstPurchaseBonusHide;

  virtual void Init();
  virtual void OnPurchasedAction(bool success, ShopItemData* itemData);
  void Show();
  void Hide();
  void ShowFirstPurchaseBonus();
  void HideFirstPurchaseBonus();
  bool HasFirstPurchaseBonus() const;

 protected:
  void Start() override { Subscribe(); }
  void OnDestroy() override;

 private:
  void Subscribe();
  void SetBonusObjects(bool shown);
  std::vector<std::pair<Engine::Ptr<::Core::UI::Shop::ShopItemUI>, Engine::SubscriptionId>> subscriptions_;
};

// A row of one currency's packs.
class Currency_ShopItemBar : public ShopItemsBar {
 public:
  ::Infrastructure::Currencies::CurrencyType currencyType = ::Infrastructure::Currencies::CurrencyType::None;
  Engine::Ptr<CurrencySpreadAnimator> currencySpreadAnimator;

  ::Infrastructure::Currencies::CurrencyType CurrencyType() const { return currencyType; }
  // The row's own updater, when it has one, rewrites the products before the cards show them.
  void Init() override;
  void OnPurchasedAction(bool success, ShopItemData* itemData) override;
};

}  // namespace Core::Shop
