#pragma once
// The hot dog truck, the first business a new game builds: its location scene, its spend areas and
// the bill its money piles and spend areas fly.
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Core::Income {
class IncomeHolder;
}

namespace Content {

inline constexpr const char* kTruckScene = "H1_HotDog_Truck";
inline constexpr const char* kBillTemplate = "Income/Bill";
// Where the hero arrives from the city and leaves for it.
inline constexpr const char* kTruckCityEntrance = "CityEntrance";
// The truck's name board: its object and its save id.
inline constexpr const char* kTruckNameBoard = "H1_NameBoard";

// The truck's spend areas: the truck itself (open from the start), two more tables, the terrace,
// which waits for both tables, and the upgrades of the first two tables, the first offered once the
// second table stands and the second after it.
inline constexpr const char* kTruckAreaTruck = "H1_SA_Truck";
inline constexpr const char* kTruckAreaTable2 = "H1_SA_Table_2";
inline constexpr const char* kTruckAreaTable3 = "H1_SA_Table_3";
inline constexpr const char* kTruckAreaTerrace = "H1_SA_Terrace";
inline constexpr const char* kTruckAreaTable1Upgrade = "H1_SA_Table_1_Upgrade";
inline constexpr const char* kTruckAreaTable2Upgrade = "H1_SA_Table_2_Upgrade";
const std::vector<std::string>& TruckAreaIds();

// A money pile of two rows of bills, `at` under `parent`.
Engine::Ptr<Core::Income::IncomeHolder> Pile(const std::string& name, Engine::GameObject& parent, Engine::Vector3 at);

// What a table pays for each customer served at it.
inline constexpr uint64_t kTruckTableIncome = 25;
// The same at an upgraded table, in whichever style the player chose.
inline constexpr uint64_t kTruckUpgradedTableIncome = 40;
// Money piles of the truck hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kTruckPileLimit = 1000;

// Registers the truck's scene and the bill template.
void RegisterHotDogTruck();
// The truck's row of the location table.
Infrastructure::Services::LocationData HotDogTruckLocationData();
// The definition of one of the truck's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& TruckAreaData(const std::string& id);
// Lists the truck's areas in the catalogue of spend areas.
void AddTruckSpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
