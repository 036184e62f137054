#pragma once
// The post office: parcel trucks unload at its dock onto the shelves, customers collect parcels
// from the shelves at the output counter, hand in parcels at the input counter and have their
// goods packed at the packing benches, and packed parcels leave in the dispatch trucks, which pay
// for each parcel and a bonus for every full load.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Infrastructure/Services/LocationData.h"

class ItemData;

namespace Content {

inline constexpr const char* kPostOfficeScene = "PO_Post_Office";
// Where the hero arrives from the city and leaves for it.
inline constexpr const char* kPostOfficeCityEntrance = "CityEntrance";

// Its spend areas: the hall (open from the start) with the dock, the shelves and the output
// counter; then the input counter with the plain packing bench and the dispatch dock, and after
// the first of them the fragile packing bench.
inline constexpr const char* kPostOfficeAreaHall = "PO_SA_Hall";
inline constexpr const char* kPostOfficeAreaPacking = "PO_SA_Packing";
inline constexpr const char* kPostOfficeAreaDispatch = "PO_SA_Dispatch";
inline constexpr const char* kPostOfficeAreaFragile = "PO_SA_Fragile";
const std::vector<std::string>& PostOfficeAreaIds();

// Named parts a player finds by their signs.
inline constexpr const char* kPostOfficeIntake = "PO_Intake";
inline constexpr const char* kPostOfficeDispatch = "PO_Dispatch";
inline constexpr const char* kPostOfficeInputCounter = "PO_InputCounter";
inline constexpr const char* kPostOfficeOutputCounter = "PO_OutputCounter";
inline constexpr const char* kPostOfficePlainPacking = "PO_PlainPacking";
inline constexpr const char* kPostOfficeFragilePacking = "PO_FragilePacking";
inline constexpr const char* kPostOfficePackedParcels = "PO_PackedParcels";

// Cargo cells of the incoming and the outgoing trucks.
inline constexpr int kPostOfficeIntakeTruckSlots = 6;
inline constexpr int kPostOfficeDispatchTruckSlots = 4;
// What one packed parcel pays when it lands in a dispatch truck, and the bonus of a full truck.
inline constexpr uint64_t kPostOfficeParcelCost = 15;
inline constexpr uint64_t kPostOfficeFragileParcelCost = 25;
inline constexpr uint64_t kPostOfficeFullTruckBonus = 60;
// What a served customer pays at a counter or a bench.
inline constexpr uint64_t kPostOfficeCounterIncome = 10;
// Money piles of the post office hold no more than this (the remote limits table says the same).
inline constexpr uint64_t kPostOfficePileLimit = 3000;

// Registers the post office's scene and its parcel templates.
void RegisterPostOffice();
// The post office's row of the location table.
Infrastructure::Services::LocationData PostOfficeLocationData();
// The definition of one of its areas, with its place in the graph, made on first use.
Core::Businesses::SpendAreaData& PostOfficeAreaData(const std::string& id);
// What the hall, packing and dispatch areas cost together: the first three a new owner opens.
inline uint64_t PostOfficeOpeningCost() {
  return PostOfficeAreaData(kPostOfficeAreaHall).openCost + PostOfficeAreaData(kPostOfficeAreaPacking).openCost +
         PostOfficeAreaData(kPostOfficeAreaDispatch).openCost;
}
// Lists its areas in the catalogue of spend areas.
void AddPostOfficeSpendAreas(Core::Businesses::AllSpendAreaData& areas);
// The parcel kinds: the coloured boxes the trucks bring, the packed parcels and what is packed.
ItemData& GreenParcelItemData();
ItemData& PurpleParcelItemData();
ItemData& PackedParcelItemData();
ItemData& FragileParcelItemData();
ItemData& ItemToPackItemData();
ItemData& FragileItemToPackItemData();

}  // namespace Content
