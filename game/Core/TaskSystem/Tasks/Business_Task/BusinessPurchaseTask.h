#pragma once
// Records the business as purchased (once), and completes at once. A replay does nothing: the saved
// list already holds the key.
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::TaskSystem::Tasks {

class BusinessPurchaseTask : public BasicTask {
 public:
  LocationKey locationKey = LocationKey::None;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks
