#pragma once
// The zoo's two locations, each a scene of its own behind its city building: animals come in at a
// pen, where they wait to be carried; the hero hands each into a terrarium of its kind, which feeds
// it with what the food machines make and lets it out as a new kind the hero carries on: in the
// first part to the shower terrarium and from there to the vet, in the second part to the shower,
// where it is sent home. Each part's spend areas, its row of the location table
// and the pile limit its remote row says.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Content {

inline constexpr const char* kZoo1Scene = "Z1_Zoo_Part_1";
inline constexpr const char* kZoo2Scene = "Z1_Zoo_Part_2";
// Where the hero arrives from the city and leaves for it, in either part.
inline constexpr const char* kZooCityEntrance = "ZooCityEntrance";

// The first part: the turtles' corner (open from the start: the pen, the first terrarium, the
// shower terrarium, the vet, the apples and the stick machine), the caramel corner with the second terrarium, and the first
// terrarium's new look.
inline constexpr const char* kZoo1AreaTurtles = "Z1P1_SA_Turtles";
inline constexpr const char* kZoo1AreaCaramel = "Z1P1_SA_Caramel";
inline constexpr const char* kZoo1AreaUpgrade = "Z1P1_SA_Terrarium_1_Upgrade";
// The second part: the penguins' corner (the pen, the first terrarium, the shower, the meat and its
// cutter), the donut kitchen with the second terrarium, and the candy stand with the third.
inline constexpr const char* kZoo2AreaPenguins = "Z1P2_SA_Penguins";
inline constexpr const char* kZoo2AreaDonuts = "Z1P2_SA_Donuts";
inline constexpr const char* kZoo2AreaCandy = "Z1P2_SA_Candy";
const std::vector<std::string>& ZooAreaIds(LocationKey part);

// Object names a player (and a test) finds the parts by.
inline constexpr const char* kZooPen = "AnimalPen";

// What a fed animal pays into its terrarium's pile, at the terrarium's first and second level, and
// what the vet or the shower takes for sending it home.
inline constexpr uint64_t kZooFeedIncome = 25;
inline constexpr uint64_t kZooUpgradedFeedIncome = 40;
inline constexpr uint64_t kZooCareIncome = 15;
// Money piles of the zoo hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kZooPileLimit = 2000;

// Registers both scenes, the animal's template and the food kinds.
void RegisterZooLocations();
// The part's row of the location table.
Infrastructure::Services::LocationData ZooLocationData(LocationKey part);
// The definition of one of the zoo's location areas, with its place in its part's graph.
Core::Businesses::SpendAreaData& ZooLocationAreaData(const std::string& id);
// Lists both parts' areas in the catalogue of spend areas.
void AddZooLocationSpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
