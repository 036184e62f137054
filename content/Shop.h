#pragma once
// The shop window with its rows and cards and its HUD button; the piggy-bank window with its
// animation, coins and bought overlay and its HUD button.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/devices/InAppStore.h"

namespace Core::IAP {
class IAPProductData;
class ModifiersProductsHelper;
}  // namespace Core::IAP
namespace Core::Shop {
class ShopController;
class ShopItemData;
}  // namespace Core::Shop
namespace Core::StatsSystem::Stats {
class ModifierBase;
}

namespace Content {

Engine::Template ShopUITemplate();
Engine::Template ShopButtonTemplate();
Engine::Template PiggyBankUITemplate();
Engine::Template PiggyBankOpenButtonTemplate();

// ---- The shop's controller and the income multipliers.

// The shop's service, for the main queue after the store, the balances, the factory and the
// global data.
Core::Shop::ShopController& ShopControllerAsset();

// The four multiplier products in ladder order, each with its shop entry; the store sells them
// under their product names.
struct IncomeMultiplier {
  Engine::Ptr<Core::IAP::IAPProductData> product;
  Engine::Ptr<Core::Shop::ShopItemData> entry;
};
std::vector<IncomeMultiplier> IncomeMultiplierProducts();
std::vector<Engine::Devices::StoreProduct> IncomeMultiplierListing();
void FillModifiersProductsHelper(Core::IAP::ModifiersProductsHelper& helper);
// The multipliers' modifiers, so that the saved income stat finds them again at start.
std::vector<Engine::Ptr<Core::StatsSystem::Stats::ModifierBase>> IncomeMultiplierModifiers();
// The multipliers' modifier assets, loaded by address when one is bought.
void RegisterIncomeMultiplierAssets();

// The free-gems card's key of its saved lock.
inline constexpr const char* kFreeGemsCardId = "shop_free_gems_card";

}  // namespace Content
