/*
 * Finds a spend area by id in the map of the registered catalogue; the authoring list is not
 * consulted.
 */
#include "game/Core/Businesses/AllSpendAreaData.h"

#include "engine/core/Log.h"

namespace Core::Businesses {

AllSpendAreaData::~AllSpendAreaData() {
  if (Instance == this) Instance = nullptr;
}

SpendAreaData* AllSpendAreaData::GetSpendAreaData(const std::string& dataUniqueID) {
  if (!Instance) {
    Engine::Log::Error("AllSpendAreaData is not registered; spend area \"" + dataUniqueID + "\" cannot be found.");
    return nullptr;
  }
  auto it = Instance->allSpendAreaDataMap.find(dataUniqueID);
  // An id whose entry is empty is treated like a missing id, so callers have just one failure to
  // handle: null.
  if (it == Instance->allSpendAreaDataMap.end() || !it->second) {
    Engine::Log::Error("Spend area \"" + dataUniqueID + "\" is not in the catalogue.");
    return nullptr;
  }
  return it->second.get();
}

}  // namespace Core::Businesses
