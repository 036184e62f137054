#pragma once
// Waits until the saved completed businesses hold the key: at start when asked to look, otherwise
// at a later change of that list.
#include <vector>

#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::TaskSystem::Tasks {

class WaitBusinessCompleteTask : public BasicTask {
 public:
  LocationKey locationKey = LocationKey::None;
  bool checkAlreadyCompleted = true;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void CompletedBusinesses_OnCollectionChanged(std::vector<LocationKey>& list);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
