#pragma once
// The idle-income, offline-income and demand content: their services, their windows and the HUD
// open button, the truck's demand spawner and the city's passive-income piles.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Businesses {
class BusinessData;
}
namespace Core::ConsumableItems {
class ConsumableItem;
}

namespace Content {

// The demand service, the offline-income offer and the income counter, in the order they register.
std::vector<Engine::Ptr<Infrastructure::Services::IService>> IncomeServices();
// The restore offer's, the offline-income window's and the business income window's providers;
// each takes part in the popup chain.
std::vector<Engine::Ptr<Engine::DataAsset>> IncomeUIProviders();
// The truck's walk-in customers paced by the energy while demand is switched on.
void BuildTruckDemand(Engine::GameObject& customers, const Engine::Vector3& entrance);
// A completed business's passive income beside its city building.
void BuildCityIncome(Engine::GameObject& building, const Core::Businesses::BusinessData& business);
// The id of the offline income's store product, which grants nothing of its own.
inline constexpr const char* kOfflineIncomeProductId = "Offline_Income";
inline constexpr const char* kEnergyRestoreProductId = "Energy_Restore";
void RegisterIncomeAssets();
// The energy restore offer's three items, for the inventory that finds saved counts by item.
std::vector<Engine::Ptr<Core::ConsumableItems::ConsumableItem>> DemandOfferItems();

}  // namespace Content
