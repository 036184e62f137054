#pragma once
// Waits for a building part to be built. It listens from Init on; an event before the step is
// current completes it with nobody listening, and only checkAlreadyCompleted can complete it later.
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitBusinessPartCompleteTask : public TaskBase {
 public:
  using BuildingPart = ::Core::BuildSystem::BuildingPart;

  Engine::Ptr<BuildingPart> targetBuildingPart;
  bool checkAlreadyCompleted = true;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override;
  void StartTask() override;
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override;

 private:
  void BuildingPart_OnBuildComplete(BuildingPart* part);
  void BuildingPart_OnBuildCompleteImmediately(BuildingPart* part);

  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
