/*
 * Maps each slot key to its placement in the scene, then creates the building of each catalogued
 * business that has a slot there. ManualAwake must run before ManualStart, since the start pass
 * finds the buildings through the placements that waking filled. Lookup by business also goes
 * through the placements, so a business that got no building is simply not found.
 */
#include "game/Core/Businesses/CityBusinessPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Businesses {

namespace Svc = ::Infrastructure::Services;

void CityBusinessPlacement::ManualAwake() {
  Svc::Service::Register<CityBusinessPlacement>(this);
  if (!allBusinessesData && Svc::Service::Has<AllBusinessesData>()) Svc::Service::SetTo(allBusinessesData);
  // PlaceBuildings searches the map filled here, so the order of these two calls matters.
  IndexPlacements();
  PlaceBuildings();
}

void CityBusinessPlacement::ManualStart() {
  if (!allBusinessesData) return;
  // Catalogue order, as they were placed.
  for (const auto& business : allBusinessesData->businesses) {
    if (BusinessBuilding* building = business ? GetBusinessBuilding(business->locationKey) : nullptr) building->ManualStart();
  }
}

void CityBusinessPlacement::IndexPlacements() {
  cityPlacements.clear();
  for (const auto& placement : Engine::FindObjectsOfType<CityPlacement>()) {
    // emplace keeps the first placement found for a key; a later duplicate is logged and never
    // receives a building.
    if (!cityPlacements.emplace(placement->cityPlacementKey, placement).second) {
      Engine::Log::Error("Two city placements have the key " + std::to_string(static_cast<int>(placement->cityPlacementKey)) +
                             "; " + placement->gameObject()->name() + " is left empty.",
                         placement.get());
    }
  }
}

void CityBusinessPlacement::PlaceBuildings() {
  if (!allBusinessesData) {
    Engine::Log::Error("CityBusinessPlacement found no business catalogue; the city has no buildings.", this);
    return;
  }
  for (const auto& business : allBusinessesData->businesses) {
    // Without the None test, a scene placement left at its default key would receive a business
    // that has no slot.
    if (!business || business->cityPlacementKey == ::CityPlacementKey::None) continue;
    auto slot = cityPlacements.find(business->cityPlacementKey);
    if (slot == cityPlacements.end() || !slot->second) continue;
    auto building = Engine::Instantiate<BusinessBuilding>(business->businessBuilding);
    if (!building) {
      Engine::Log::Error("The building template of " + business->uniqueID + " makes no BusinessBuilding.", this);
      continue;
    }
    // Waking and locking happen before the building is moved under its slot, so neither can rely
    // on its final position.
    building->ManualAwake();
    if (!business->isEnableBusiness) building->Lock();
    slot->second->SetBusiness(building.get());
  }
}

BusinessBuilding* CityBusinessPlacement::GetBusinessBuilding(::LocationKey key) const {
  // The map is keyed by slot, not by business, so this scans the placements and asks each building
  // which location it sells.
  for (const auto& [slotKey, placement] : cityPlacements) {
    if (!placement) continue;
    BusinessBuilding* building = placement->BusinessBuilding();
    if (building && building->LocationKey() == key) return building;
  }
  return nullptr;
}

}  // namespace Core::Businesses
