#pragma once
// The cinema: its location scene (a lobby with the popcorn and soda machines and their supplies, a
// hall of chair rows whose audience orders at its seats), its spend areas and its row of the
// location table.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Content {

inline constexpr const char* kCinemaScene = "CN_Cinema";
// Where the hero arrives from the city and leaves for it.
inline constexpr const char* kCinemaCityEntrance = "CinemaCityEntrance";

// The cinema's spend areas, one after the other: the hall with the popcorn machine and the first
// row of chairs (open from the start), the soda machine, the second row, and the first row's new
// look.
inline constexpr const char* kCinemaAreaHall = "CN_SA_Hall";
inline constexpr const char* kCinemaAreaSoda = "CN_SA_Soda";
inline constexpr const char* kCinemaAreaRow2 = "CN_SA_Row_2";
inline constexpr const char* kCinemaAreaRow1Upgrade = "CN_SA_Row_1_Upgrade";
const std::vector<std::string>& CinemaAreaIds();

// What a chair pays for each customer who watched from it, by the row's level.
inline constexpr uint64_t kCinemaChairIncome = 30;
inline constexpr uint64_t kCinemaUpgradedChairIncome = 45;
// Money piles of the cinema hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kCinemaPileLimit = 1500;

// Registers the cinema's scene.
void RegisterCinema();
// The cinema's row of the location table.
Infrastructure::Services::LocationData CinemaLocationData();
// The definition of one of the cinema's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& CinemaAreaData(const std::string& id);
// Lists the cinema's areas in the catalogue of spend areas.
void AddCinemaSpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
