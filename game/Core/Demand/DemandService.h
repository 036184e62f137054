#pragma once
// The demand feature's service, as far as purchases need it: energy bought in packs.
#include <cstdint>

#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Demand {

class DemandService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static inline const char* const kAddPlace = "Demand Add";

  void OnServiceCreated() override {}
  void AddEnergy(uint64_t amount);
};

}  // namespace Core::Demand
