#include "game/Infrastructure/Services/AllManagersData.h"

#include "engine/core/Log.h"

namespace Infrastructure::Services {

void AllManagersData::OnServiceCreated() {
  dataByLocationKey.clear();
  for (const auto& entry : data) {
    if (!entry) continue;
    if (!dataByLocationKey.emplace(entry->locationKey, entry).second) {
      Engine::Log::Warning("AllManagersData: a second manager for location " +
                           std::to_string(static_cast<int>(entry->locationKey)) + " is ignored");
    }
  }
}

bool AllManagersData::TryGetManagerData(::LocationKey key, ::ManagerData*& out) const {
  auto it = dataByLocationKey.find(key);
  out = it == dataByLocationKey.end() ? nullptr : it->second.get();
  return out != nullptr;
}

}  // namespace Infrastructure::Services
