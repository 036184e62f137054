#pragma once
// The snake and line offers as authored: their per-grade store products, the stages' items, the
// offers themselves and their window and HUD button providers.
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/devices/InAppStore.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Offers/IAPOffer.h"

namespace Content {

// The offers' store products, priced in US dollars like the rest of the listing.
std::vector<Engine::Devices::StoreProduct> StagedOfferListing();
// Their catalogue entries.
std::vector<Engine::Ptr<Core::IAP::IAPProductData>> StagedOfferProducts();
// The items the stages grant, for the inventory.
std::vector<Engine::Ptr<Core::ConsumableItems::ConsumableItem>> StagedOfferItems();
// The snake offer, then the line offer, for the offers provider after the newbie offer.
std::vector<Engine::Ptr<Core::IAP::IAPOffer>> StagedOffers();
// Their chained screen providers (general order 2).
std::vector<Engine::Ptr<Engine::DataAsset>> StagedOfferUIProviders();

// Store ids of the products, "Snake_Offer_Grade_1" and so on.
inline constexpr const char* kSnakeOfferUniqueId = "snake_offer";
inline constexpr const char* kLineOfferUniqueId = "line_offer";

}  // namespace Content
