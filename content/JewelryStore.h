#pragma once
// The jewelry store: its location scene (a workshop line where mined silver ore is melted into an
// ingot, pressed into blanks, worked into a pendant and polished into a necklace, and the counters
// where customers buy the necklaces), its spend areas and its row of the location table.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Content {

inline constexpr const char* kJewelryScene = "JS_JewerlyStore";
// Where the hero arrives from the city and leaves for it.
inline constexpr const char* kJewelryCityEntrance = "JewelryCityEntrance";

// The store's spend areas, one after the other: the workshop with its whole line and the first
// counter (open from the start), the second counter, and a second foundry beside the first.
inline constexpr const char* kJewelryAreaWorkshop = "JS_SA_Workshop";
inline constexpr const char* kJewelryAreaCounter2 = "JS_SA_Counter_2";
inline constexpr const char* kJewelryAreaFoundry2 = "JS_SA_Foundry_2";
const std::vector<std::string>& JewelryAreaIds();

// What a counter pays for each necklace sold at it, by the counter's level.
inline constexpr uint64_t kJewelryCounterIncome = 40;
inline constexpr uint64_t kJewelryUpgradedCounterIncome = 60;
// Money piles of the store hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kJewelryPileLimit = 2500;

// Registers the store's scene.
void RegisterJewelryStore();
// The store's row of the location table.
Infrastructure::Services::LocationData JewelryStoreLocationData();
// The definition of one of the store's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& JewelryAreaData(const std::string& id);
// Lists the store's areas in the catalogue of spend areas.
void AddJewelrySpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
