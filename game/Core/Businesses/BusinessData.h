/*
 * Holds a business's design values together with the few that a remote row can replace: the
 * enabled flag, the city slot and the star requirement. SetRemoteData writes a row into the asset
 * and leaves title, icon, building template and income untouched.
 */
#pragma once
// One business of the game: its location, its city slot, when it unlocks and what buys it.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/CityPlacementKey.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/Income/BusinessIncomeTable.h"

namespace Core::Businesses {

class BusinessData : public Engine::DataAsset {
 public:
  // One row of the remote section and of the frozen copy.
  struct RemoteData {
    std::string businessUniqueID;
    bool isEnableBusiness = true;
    CityPlacementKey cityPlacementKey = CityPlacementKey::None;
    int requiredStars = 0;
    ENGINE_JSON_FIELDS(RemoteData, businessUniqueID, isEnableBusiness, cityPlacementKey, requiredStars)
  };

  std::string uniqueID;
  LocationKey locationKey = LocationKey::None;
  CityPlacementKey cityPlacementKey = CityPlacementKey::None;
  bool isEnableBusiness = true;
  std::string businessTitle;
  std::string businessIcon;
  int requiredStars = 0;
  int starsCount = 0;
  Engine::Ptr<SpendAreaData> spendAreaData;
  Engine::Template businessBuilding;
  Engine::Ptr<::Core::Income::BusinessIncomeTable> incomeData;

  // Zero stands both for missing spend data and for a real cost of zero.
  uint64_t OpenCost() const { return spendAreaData ? spendAreaData->openCost : 0; }
  RemoteData GetRemoteData() const { return {uniqueID, true, cityPlacementKey, requiredStars}; }
  // The row's businessUniqueID is not compared with uniqueID, so the caller must pick the right
  // row. Fields left at their defaults overwrite too: a row without stars set makes requiredStars
  // 0.
  void SetRemoteData(const RemoteData& row) {
    isEnableBusiness = row.isEnableBusiness;
    requiredStars = row.requiredStars;
    cityPlacementKey = row.cityPlacementKey;
  }
};

}  // namespace Core::Businesses
