#pragma once
// Buys city businesses that are never sold through their own spend area: the follower of a
// business built part by part once that is finished, and the follower of a completed business.
// It checks its lists each time the city wakes, after the buildings are placed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Infrastructure::Services {
class GlobalData;
}
namespace Core::BuildSystem {
class PartialBusinessBuilding;
}

namespace Core::Businesses {

class CityBusinessPlacement;

class PartialBusinessesLocationSetup : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  struct PartialBusinessVerification {
    std::string completedPartialBusinessID;
    ::LocationKey businessToPurchase = ::LocationKey::None;
  };
  struct BusinessVerificationData {
    ::LocationKey completedBusiness = ::LocationKey::None;
    ::LocationKey businessToPurchase = ::LocationKey::None;
  };

  // Authored newest first: the walk stops at the first entry whose business is bought.
  std::vector<PartialBusinessVerification> partialBusinessVerificationData;
  std::vector<BusinessVerificationData> businessVerificationData;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  CityBusinessPlacement* cityBusinessPlacement = nullptr;

  void ManualAwake() override;
  void PurchaseBusinessBuilding(::LocationKey key);
  bool IsBusinessPurchased(::LocationKey key) const;
  ::Core::BuildSystem::PartialBusinessBuilding* GetPartialBusinessWithID(const std::string& id) const;

 protected:
  void OnDestroy() override;

 private:
  void PartialBusiness_OnComplete(::Core::BuildSystem::PartialBusinessBuilding* building);
  void StopWatching(::Core::BuildSystem::PartialBusinessBuilding* building);
  std::vector<Engine::Ptr<::Core::BuildSystem::PartialBusinessBuilding>> watched;
};

}  // namespace Core::Businesses
