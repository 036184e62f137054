#pragma once
// The money items lying in the location, and the one road by which a collected item is credited:
// through its collector's HandleCollect.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Currency/CurrencyType.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Characters {
class ICanResourceCollect;
}

namespace Core::Income {

class ResourceItem;

class LocationResourceHelper : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static inline LocationResourceHelper* Instance = nullptr;

  std::vector<Engine::Ptr<ResourceItem>> resources;

  ~LocationResourceHelper() override;
  void OnServiceCreated() override { Instance = this; }
  void AddResource(ResourceItem* item);
  // After dropping destroyed items.
  static bool HasResource();
  static void PickupResource(::Core::Characters::ICanResourceCollect* collector, ResourceItem* item,
                             ::Infrastructure::Currencies::CurrencyType type, uint64_t value, const std::string& place);
};

}  // namespace Core::Income
