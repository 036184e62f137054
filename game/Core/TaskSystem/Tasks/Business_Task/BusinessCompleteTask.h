#pragma once
// Records the business as completed (once), and completes at once. A replay does nothing: the saved
// list already holds the key.
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::TaskSystem::Tasks {

class BusinessCompleteTask : public TaskBase {
 public:
  LocationKey locationKey = LocationKey::None;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override {}

 private:
  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
