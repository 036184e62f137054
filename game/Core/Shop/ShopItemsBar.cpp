#include "game/Core/Shop/ShopItemsBar.h"

#include <algorithm>

#include "game/Core/IAP/Products/ProductData.h"
#include "game/Core/Shop/IShopItemsUpdater.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/UI/CurrencyReward/CurrencySpreadAnimator.h"
#include "game/Core/UI/Shop/ShopItemUI.h"

namespace Core::Shop {

using ::Core::UI::Shop::ShopItemUI;

void ShopItemsBar::Init() {
  // The cards can be pressed as soon as the window shows.
  Subscribe();
  for (size_t i = 0; i < shopItems.size(); ++i) {
    if (!shopItems[i]) continue;
    ShopItemData* item = i < itemsData.size() ? itemsData[i].get() : nullptr;
    ::Core::IAP::ProductData* product = i < productsData.size() ? productsData[i].get() : nullptr;
    shopItems[i]->Init(item, product);
  }
}

void ShopItemsBar::Subscribe() {
  if (!subscriptions_.empty()) return;
  for (const auto& card : shopItems) {
    if (!card) continue;
    const auto id = card->OnPurchaseButtonPressed.Add(
        [this](::Core::IAP::ProductData* product, ShopItemData* item, ResultCallback cardCallback) {
          if (OnPurchaseRequest.Count() == 0) return;
          OnPurchaseRequest.Invoke(product, item,
                                   [self = Engine::Ptr<ShopItemsBar>(this), item, cardCallback](bool success) {
                                     if (cardCallback) cardCallback(success);
                                     if (self) self->OnPurchasedAction(success, item);
                                   });
        });
    subscriptions_.emplace_back(card, id);
  }
}

void ShopItemsBar::OnDestroy() {
  for (auto& [card, id] : subscriptions_)
    if (card) card->OnPurchaseButtonPressed.Remove(id);
  subscriptions_.clear();
}

void ShopItemsBar::OnPurchasedAction(bool, ShopItemData*) {}

void ShopItemsBar::Show() {
  if (content) content->SetActive(true);
}

void ShopItemsBar::Hide() {
  if (content) content->SetActive(false);
}

bool ShopItemsBar::HasFirstPurchaseBonus() const {
  return std::any_of(itemsData.begin(), itemsData.end(), [](const auto& item) { return item && item->hasFirstPurchaseBonus; });
}

void ShopItemsBar::SetBonusObjects(bool shown) {
  if (!HasFirstPurchaseBonus()) return;
  for (auto& go : onFirstPurchaseBonusShow)
    if (go) go->SetActive(shown);
  for (auto& go : onFirstPurchaseBonusHide)
    if (go) go->SetActive(!shown);
}

void ShopItemsBar::ShowFirstPurchaseBonus() {
  for (auto& card : shopItems)
    if (card) card->ShowFirstPurchaseBonus();
  SetBonusObjects(true);
}

void ShopItemsBar::HideFirstPurchaseBonus() {
  for (auto& card : shopItems)
    if (card) card->HideFirstPurchaseBonus();
  SetBonusObjects(false);
}

void Currency_ShopItemBar::Init() {
  for (const auto& component : gameObject()->GetComponents<Engine::Component>())
    if (auto* updater = dynamic_cast<IShopItemsUpdater*>(component.get())) {
      updater->Initialize();
      break;
    }
  ShopItemsBar::Init();
}

void Currency_ShopItemBar::OnPurchasedAction(bool success, ShopItemData* itemData) {
  if (success && currencySpreadAnimator && itemData) currencySpreadAnimator->PlayAnimation(itemData->icon);
}

}  // namespace Core::Shop
