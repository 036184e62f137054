#pragma once
// The authored table of locations, looked up by key with a fallback to the default location.
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Services/IService.h"
#include "game/Infrastructure/Services/LocationData.h"

namespace Infrastructure::Services {

class AllScenesData : public Engine::DataAsset, public IService {
 public:
  LocationKey defaultLocation = LocationKey::CT_City;
  // Allows the content catalog update at start-up.
  bool loadContentCatalog = true;
  std::vector<LocationData> data;
  std::unordered_map<LocationKey, LocationData> dataTable;

  void OnServiceCreated() override;
  // The row of the key, or the default location's row for a key without one (an empty row when
  // the table lacks even that, which authored data never does).
  LocationData GetLocationData(LocationKey key) const;
};

}  // namespace Infrastructure::Services
