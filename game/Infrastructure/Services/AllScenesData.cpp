#include "game/Infrastructure/Services/AllScenesData.h"

namespace Infrastructure::Services {

void AllScenesData::OnServiceCreated() {
  dataTable.clear();
  for (const auto& row : data) dataTable.emplace(row.locationKey, row);
}

LocationData AllScenesData::GetLocationData(LocationKey key) const {
  auto it = dataTable.find(key);
  if (it != dataTable.end()) return it->second;
  it = dataTable.find(defaultLocation);
  if (it != dataTable.end()) return it->second;
  return LocationData{};
}

}  // namespace Infrastructure::Services
