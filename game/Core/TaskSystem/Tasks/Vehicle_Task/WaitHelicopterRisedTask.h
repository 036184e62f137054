#pragma once
// Waits, from its start, until the helicopter starts rising from any pad (not until it has risen).
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"

namespace Core::TaskSystem::Tasks {

class WaitHelicopterRisedTask : public BasicTask {
 public:
  Engine::Ptr<::Core::TrafficSystem::HelicopterSpotsController> helicopterSpotsController;

  void Init() override;
  void StartTask() override {
    if (helicopterSpotsController) helicopterSpotsController->OnRiseStart.Add(this, &WaitHelicopterRisedTask::Spots_OnRiseStart);
  }
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Spots_OnRiseStart(::Core::TrafficSystem::HelicopterMountSpot*) {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() {
    if (helicopterSpotsController) helicopterSpotsController->OnRiseStart.Remove(this, &WaitHelicopterRisedTask::Spots_OnRiseStart);
  }
};

}  // namespace Core::TaskSystem::Tasks
