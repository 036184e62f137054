#pragma once
// The car service: its location scene (a road with two service bays off it, the wrench rack the
// mechanic takes the repair tool from), its spend areas and the item kinds it adds.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"

class ItemData;

namespace Content {

inline constexpr const char* kCarServiceScene = "CS_Car_Service";
inline constexpr const char* kWrenchItem = "Items/Wrench";

// The lift bay (open from the start), then the repair bay with the wrench rack, then the repair
// bay's upgrade.
inline constexpr const char* kCarAreaLift = "CS_SA_Lift";
inline constexpr const char* kCarAreaRepair = "CS_SA_Repair";
inline constexpr const char* kCarAreaRepairUpgrade = "CS_SA_Bay_1_Upgrade";
const std::vector<std::string>& CarServiceAreaIds();

// Object names a player (and a test) finds the parts by.
inline constexpr const char* kCarRepairBay = "Bay_1";
inline constexpr const char* kCarLiftBay = "Bay_2";
inline constexpr const char* kCarWrenchRack = "WrenchRack";
inline constexpr const char* kCarCityEntrance = "CityEntrance";

// What a bay pays per car, at its first and second level.
inline constexpr uint64_t kCarBayIncome = 40;
inline constexpr uint64_t kCarUpgradedBayIncome = 70;
// Money piles of the car service hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kCarPileLimit = 2500;

// Registers the scene and the item kinds it hands out.
void RegisterCarService();
// The car service's row of the location table.
Infrastructure::Services::LocationData CarServiceLocationData();
// The definition of one of the car service's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& CarServiceAreaData(const std::string& id);
// Lists the car service's areas in the catalogue of spend areas.
void AddCarServiceSpendAreas(Core::Businesses::AllSpendAreaData& areas);
// The repair tool's data asset of the current world.
ItemData& WrenchItemData();

}  // namespace Content
