#pragma once
// The restaurant: its location scene (guests greeted at the fortepiano, where they dance while the
// hero plays, then seated at tables that order from the kitchen's deep fryer, grill, oven and soup
// cookers; a water tank the hero fills with barrels), its spend areas and its row of the location
// table.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Infrastructure/Services/LocationData.h"



namespace Content {

inline constexpr const char* kRestaurantScene = "RS_Restaurant";
// Where the hero arrives from the city and leaves for it.
inline constexpr const char* kRestaurantCityEntrance = "RestaurantCityEntrance";

// The restaurant's spend areas, one after the other: the hall with the fortepiano, the deep fryer,
// the first table and the water tank (open from the start), the grill with the second table, the
// oven and the soup cookers with the third table, and the fortepiano's new look.
inline constexpr const char* kRestaurantAreaHall = "RS_SA_Hall";
inline constexpr const char* kRestaurantAreaGrill = "RS_SA_Grill";
inline constexpr const char* kRestaurantAreaOven = "RS_SA_Oven";
inline constexpr const char* kRestaurantAreaFortepianoUpgrade = "RS_SA_Fortepiano_Upgrade";
const std::vector<std::string>& RestaurantAreaIds();

// What a table pays for each guest who ate at it, by the table's level.
inline constexpr uint64_t kRestaurantTableIncome = 25;
inline constexpr uint64_t kRestaurantUpgradedTableIncome = 40;
// Money piles of the restaurant hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kRestaurantPileLimit = 2500;
// The tank's cells, and the fluid's height scale each barrel in it adds.
inline constexpr int kRestaurantTankCells = 6;
inline constexpr float kRestaurantFluidPerBarrel = 0.15f;

// The kinds the kitchen takes and makes, and the barrels that fill the tank.
ItemData& RestaurantCheeseData();
ItemData& RestaurantCheeseSticksData();
ItemData& RestaurantRawMeatData();
ItemData& RestaurantSteakData();
ItemData& RestaurantPizzaRawData();
ItemData& RestaurantPizzaData();
ItemData& RestaurantCheeseSoupData();
ItemData& RestaurantWaterBarrelData();

// Registers the restaurant's scene.
void RegisterRestaurant();
// The restaurant's row of the location table.
Infrastructure::Services::LocationData RestaurantLocationData();
// The definition of one of the restaurant's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& RestaurantAreaData(const std::string& id);
// Lists the restaurant's areas in the catalogue of spend areas.
void AddRestaurantSpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
