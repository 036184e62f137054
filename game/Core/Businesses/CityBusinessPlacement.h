#pragma once
// The city's business map: when the city wakes it creates the building of every catalogued
// business in the slot the business names, and answers which building sells a business. Its start
// pass starts the placed buildings, which the scene's queue cannot list ahead.
#include <unordered_map>

#include "engine/core/Core.h"
#include "game/Core/Businesses/CityPlacement.h"
#include "game/Core/Businesses/CityPlacementKey.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Businesses {

class AllBusinessesData;
class BusinessBuilding;

class CityBusinessPlacement : public Engine::Behaviour,
                              public ::Infrastructure::Services::IService,
                              public ::Infrastructure::IManualAwakeOwner,
                              public ::Infrastructure::IManualStartOwner {
 public:
  // Left unset, the registered catalogue.
  AllBusinessesData* allBusinessesData = nullptr;
  std::unordered_map<::CityPlacementKey, Engine::Ptr<CityPlacement>> cityPlacements;

  void OnServiceCreated() override {}
  void ManualAwake() override;
  void ManualStart() override;

  // None when no placed building sells the business of that key.
  BusinessBuilding* GetBusinessBuilding(::LocationKey key) const;

 private:
  void IndexPlacements();
  void PlaceBuildings();
};

}  // namespace Core::Businesses
