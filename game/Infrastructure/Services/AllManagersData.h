#pragma once
// The managers of every location, looked up by location key.
#include <unordered_map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class AllManagersData : public Engine::DataAsset, public IService {
 public:
  std::vector<Engine::Ptr<::ManagerData>> data;
  std::unordered_map<::LocationKey, Engine::Ptr<::ManagerData>> dataByLocationKey;

  // Builds the map; a second entry for a key is ignored with a log line.
  void OnServiceCreated() override;
  bool TryGetManagerData(::LocationKey key, ::ManagerData*& out) const;
};

}  // namespace Infrastructure::Services
