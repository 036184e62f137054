#pragma once
// What the game sells: the store's listing, the product catalogue, the purchase service, price
// grades, the offers provider with the newbie offer, and the offers' windows, filler and warning.
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/devices/InAppStore.h"

namespace Infrastructure::Services {
class IService;
}
namespace Engine {
class GameObject;
class Template;
}  // namespace Engine
namespace Core::UI {
class OnScreenUIPart;
}
namespace Core::IAP {
class IAPProductData;
}
namespace Core::Helpers {
class TimerUI;
}
namespace Engine {
class Transform;
}

namespace Content {

// Saved ids of the consumable items the inventory lists besides the rewards' packs: a money pack
// that follows the next area's cost, an energy pack and a monowheel ride.
inline constexpr const char* kUpdatableMoneyItemId = "updatable_money_pack";
inline constexpr const char* kEnergyPackItemId = "energy_pack";
inline constexpr const char* kMonowheelRideItemId = "monowheel_ride";

// What the store sells, with the same ids as the catalogue; the owner of the store sets it.
std::vector<Engine::Devices::StoreProduct> StoreListing();

// The inventory of consumable items, the purchase service, the items helper, the grades and the
// offers, in main-queue order.
std::vector<Engine::Ptr<Infrastructure::Services::IService>> OfferServices();

// The body of an offer's HUD button: its size in the panel's layout, its picture and its slot
// animator (answered); hidden until its offer shows it.
Engine::Ptr<Core::UI::OnScreenUIPart> OfferHudButtonBody(Engine::GameObject& root);

// An offer's countdown text under `parent`.
Engine::Ptr<Core::Helpers::TimerUI> OfferCountdown(Engine::Transform* parent);

// The truck's manager for good, sold by the shop's review-only managers card.
Core::IAP::IAPProductData& TruckManagerProduct();

// The store's gem packs, smallest first.
std::vector<const char*> GemPackIds();

// The gem offer window of the shop, selling the store's gem packs from the smallest up.
Engine::Template GemOfferUITemplate();

// The Boot queue's providers of the offers: the chained ones, then the others.
std::vector<Engine::Ptr<Engine::DataAsset>> ChainedOfferUIProviders();
// The reward card the offers' windows show an item with.
Engine::Template OfferItemCardTemplate();
std::vector<Engine::Ptr<Engine::DataAsset>> OfferUIProviders();

}  // namespace Content
