#pragma once
// Met once the business `locationKey` is among the completed businesses.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Requirements/RequirementBase.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::Requirements {

class CompleteBusinessRequirement : public RequirementBase {
 public:
  LocationKey locationKey = LocationKey::None;
  std::string description;

  // Fetched on first use.
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;

  ~CompleteBusinessRequirement() override;

  Engine::Event<RequirementBase*>& OnRequirementMet() override { return onRequirementMet; }
  // Subscribes to the completed list on every unmet check.
  bool IsRequirementMet() override;
  std::string Description() override { return description; }

 private:
  void CompletedBusinesses_OnCollectionChanged(std::vector<LocationKey>& businesses);
  void Unsubscribe(bool all);

  Engine::Event<RequirementBase*> onRequirementMet;
  // The save data whose list holds the subscriptions; the service may replace it.
  const void* subscribedSaveData = nullptr;
};

}  // namespace Core::Requirements
