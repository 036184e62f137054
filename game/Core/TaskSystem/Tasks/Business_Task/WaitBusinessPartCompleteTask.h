#pragma once
// Waits for a building part to be built. It listens from Init on; an event before the step is
// current completes it with nobody listening, and only checkAlreadyCompleted can complete it later.
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitBusinessPartCompleteTask : public BasicTask {
 public:
  using BuildingPart = ::Core::BuildSystem::BuildingPart;

  Engine::Ptr<BuildingPart> targetBuildingPart;
  bool checkAlreadyCompleted = true;

  void Init() override;
  void StartTask() override;
  void ManualOnDestroy() override;

 private:
  void BuildingPart_OnBuildComplete(BuildingPart* part);
  void BuildingPart_OnBuildCompleteImmediately(BuildingPart* part);
};

}  // namespace Core::TaskSystem::Tasks
