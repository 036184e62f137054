#pragma once
// The coffee house: its location scene, where customers line up at the counter, sit at its tables
// and order water, coffee or a croissant, and its spend areas.
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Content {

inline constexpr const char* kCoffeeHouseScene = "C1_Coffee_House";
// Where the hero arrives from the city and leaves for it.
inline constexpr const char* kCoffeeHouseCityEntrance = "C1_CityEntrance";

// The hall (open from the start: the counter, the machines and the first table), two more tables
// and the upgrade of the first table, offered with the second; after the third table, the side
// room by the entrance with a fourth table (its completion also opens the season pass).
inline constexpr const char* kCoffeeAreaHall = "C1_SA_Hall";
inline constexpr const char* kCoffeeAreaTable2 = "C1_SA_Table_2";
inline constexpr const char* kCoffeeAreaTable3 = "C1_SA_Table_3";
inline constexpr const char* kCoffeeAreaTable1Upgrade = "C1_SA_Table_1_Upgrade";
inline constexpr const char* kCoffeeAreaRoom6 = "C1_SA_room_6";
const std::vector<std::string>& CoffeeHouseAreaIds();

// What a table pays for each customer, and the same at an upgraded table.
inline constexpr uint64_t kCoffeeTableIncome = 30;
inline constexpr uint64_t kCoffeeUpgradedTableIncome = 50;
// Money piles of the coffee house hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kCoffeeHousePileLimit = 1500;

// Registers the coffee house's scene.
void RegisterCoffeeHouse();
// The coffee house's row of the location table.
Infrastructure::Services::LocationData CoffeeHouseLocationData();
// The definition of one of the coffee house's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& CoffeeHouseAreaData(const std::string& id);
// Lists the coffee house's areas in the catalogue of spend areas.
void AddCoffeeHouseSpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
