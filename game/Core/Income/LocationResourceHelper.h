#pragma once
// The money items lying or flying in the location, for managers looking for money to fetch, and the
// one road by which a collected item is credited: through its collector's HandleCollect.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/math/Vector.h"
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

  // In insertion order, which settles ties between equally distant items.
  std::vector<Engine::Ptr<ResourceItem>> resources;

  ~LocationResourceHelper() override;
  void OnServiceCreated() override;

  // The static operations work on the instance registered last; without one they do nothing.
  static void AddResource(ResourceItem* resourceItem);
  static void RemoveResource(ResourceItem* resourceItem);
  // The queries below drop items destroyed without returning to the pool.
  static bool HasResource();
  static bool HasAvailableResource(const Engine::Vector3& position);
  static Engine::Transform* GetClossestResource(const Engine::Vector3& position);
  static Engine::Transform* GetClossestAvailableResource(const Engine::Vector3& position);
  static void PickupResource(::Core::Characters::ICanResourceCollect* collectResourceObject, ResourceItem* resource,
                             ::Infrastructure::Currencies::CurrencyType type, uint64_t value, const std::string& place);

 private:
  static std::vector<Engine::Ptr<ResourceItem>>* Purged();
};

}  // namespace Core::Income
