#pragma once
// The beauty salon: its location scene, its spend areas and the customers it is made for, who change
// into the salon's robe, are carried to a massage table or a solarium, may take the sauna, and pay
// for the whole visit at the cashier.
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Content {

inline constexpr const char* kSalonScene = "BS_Beauty_Salon";
inline constexpr const char* kSalonCustomerTemplate = "Characters/SalonCustomer";
// Where the hero arrives from the city and leaves for it.
inline constexpr const char* kSalonCityEntrance = "SalonCityEntrance";

// The salon's spend areas: the hall (the undressing spot, the cashier, a massage table and a
// solarium), then the sauna with its water and a second table of each kind.
inline constexpr const char* kSalonAreaHall = "BS_SA_Hall";
inline constexpr const char* kSalonAreaSauna = "BS_SA_Sauna";
inline constexpr const char* kSalonAreaMassage2 = "BS_SA_Massage_2";
inline constexpr const char* kSalonAreaSolarium2 = "BS_SA_Solarium_2";
inline constexpr const char* kSalonAreaBlender = "BS_SA_Blender";
const std::vector<std::string>& SalonAreaIds();

// Money piles of the salon hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kSalonPileLimit = 2000;

// Registers the salon's scene, its customer and its item kinds.
void RegisterBeautySalon();
// The salon's row of the location table.
Infrastructure::Services::LocationData BeautySalonLocationData();
// The definition of one of the salon's areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& SalonAreaData(const std::string& id);
// Lists the salon's areas in the catalogue of spend areas.
void AddSalonSpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
