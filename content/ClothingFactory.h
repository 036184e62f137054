#pragma once
// The clothing factory: its location scene (a workshop whose looms weave cotton into fabric that the
// cutter cuts and the sewing machine sews into white T-shirts, a dye shop that mixes blue dye and
// dyes them, the stands customers take them from, the registry and the parcel output where they
// pay), its spend areas and its row of the location table.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Content {

inline constexpr const char* kFactoryScene = "CF_Clothing_Factory";
// Where the hero arrives from the city and leaves for it.
inline constexpr const char* kFactoryCityEntrance = "ClothingFactoryCityEntrance";

// The factory's spend areas, one after the other: the workshop with the looms, the cutter, the sewing
// machine, the white T-shirts' stand, the registry and the parcel output (open from the start); the
// dye shop with the dye mixer, the dyeing machine and the blue T-shirts' stand; the looms' second
// level, which weaves on four slots instead of two.
inline constexpr const char* kFactoryAreaWorkshop = "CF_SA_Workshop";
inline constexpr const char* kFactoryAreaDyeShop = "CF_SA_DyeShop";
inline constexpr const char* kFactoryAreaLoomUpgrade = "CF_SA_Loom_Upgrade";
const std::vector<std::string>& FactoryAreaIds();

// The cotton slots of the looms' holder at each level of the looms.
inline constexpr int kFactoryLoomSlots[2] = {2, 4};
// What a customer pays at the parcel output.
inline constexpr uint64_t kFactoryParcelIncome = 40;
// Money piles of the factory hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kFactoryPileLimit = 3000;

// Registers the factory's scene.
void RegisterClothingFactory();
// The factory's row of the location table.
Infrastructure::Services::LocationData ClothingFactoryLocationData();
// The definition of one of the factory's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& FactoryAreaData(const std::string& id);
// Lists the factory's areas in the catalogue of spend areas.
void AddFactorySpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
