#include "game/Core/Requirements/CompleteBusinessRequirement.h"

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Requirements {

using ::Infrastructure::Services::GlobalData;

CompleteBusinessRequirement::~CompleteBusinessRequirement() { Unsubscribe(true); }

void CompleteBusinessRequirement::Unsubscribe(bool all) {
  // Only while the list we subscribed to still exists.
  if (!globalData || !subscribedSaveData || globalData->saveData.get() != subscribedSaveData) return;
  auto& changed = globalData->saveData->completedBusinesses.OnCollectionChanged;
  if (all) {
    changed.RemoveAll(this);
  } else {
    changed.Remove(this, &CompleteBusinessRequirement::CompletedBusinesses_OnCollectionChanged);
  }
}

bool CompleteBusinessRequirement::IsRequirementMet() {
  if (!globalData) ::Infrastructure::Services::Service::SetTo(globalData);
  auto& completed = globalData->saveData->completedBusinesses;
  if (completed.Contains(locationKey)) return true;
  if (subscribedSaveData != globalData->saveData.get()) {
    Unsubscribe(true);
    subscribedSaveData = globalData->saveData.get();
  }
  completed.OnCollectionChanged.Add(this, &CompleteBusinessRequirement::CompletedBusinesses_OnCollectionChanged);
  return false;
}

void CompleteBusinessRequirement::CompletedBusinesses_OnCollectionChanged(std::vector<LocationKey>& businesses) {
  if (std::find(businesses.begin(), businesses.end(), locationKey) == businesses.end()) return;
  Unsubscribe(false);
  onRequirementMet.Invoke(this);
}

}  // namespace Core::Requirements
