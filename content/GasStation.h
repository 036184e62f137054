#pragma once
// The gas station: its location scene (a road past two pumps in a row, the cashier, the soda and
// vending machines the drivers visit), its spend areas and the templates it adds.
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Content {

inline constexpr const char* kGasStationScene = "GS_Gas_Station";
inline constexpr const char* kSodaGlassTemplate = "Items/SodaGlass";

// The station itself (open from the start: the pumps, the cashier and the soda machine), the shop
// with the vending machine and its snack shelf, and the back pump's upgrade once the shop stands.
inline constexpr const char* kGasAreaStation = "GS_SA_Station";
inline constexpr const char* kGasAreaShop = "GS_SA_Shop";
inline constexpr const char* kGasAreaPumpUpgrade = "GS_SA_Pump_1_Upgrade";
const std::vector<std::string>& GasStationAreaIds();

// Object names a player (and a test) finds the parts by.
inline constexpr const char* kGasBackPump = "Pump_1";
inline constexpr const char* kGasFrontPump = "Pump_2";
inline constexpr const char* kGasCashier = "Cashier";
inline constexpr const char* kGasSodaMachine = "SodaMachine";
inline constexpr const char* kGasVendingMachine = "VendingMachine";
inline constexpr const char* kGasCityEntrance = "CityEntrance";

// What a pump pays through the cashier per car, at its first and second level.
inline constexpr uint64_t kGasPumpIncome = 30;
inline constexpr uint64_t kGasUpgradedPumpIncome = 50;
// Money piles of the gas station hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kGasPileLimit = 2000;

// Registers the scene and the templates it spawns (the soda cup, the snack).
void RegisterGasStation();
// The gas station's row of the location table.
Infrastructure::Services::LocationData GasStationLocationData();
// The definition of one of the gas station's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& GasStationAreaData(const std::string& id);
// Lists the gas station's areas in the catalogue of spend areas.
void AddGasStationSpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
