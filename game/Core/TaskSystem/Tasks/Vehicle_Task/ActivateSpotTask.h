#pragma once
// Switches on a helicopter landing pad once the step is recorded as done. Only with
// activateInCompleteImmediately does a resumed list switch it on again; otherwise a later run
// leaves the pad as the scene has it.
#include <string>

#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"

namespace Core::TaskSystem::Tasks {

class ActivateSpotTask : public BasicTask {
 public:
  std::string targetSpotKey;
  bool activateInCompleteImmediately = false;
  Engine::Ptr<::Core::TrafficSystem::HelicopterSpotsController> helicopterSpotsController;

  void Init() override;
  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override { Activate(); }
  void CompleteTaskImmediately() override {
    if (activateInCompleteImmediately) Activate();
  }

 private:
  void Activate() {
    if (helicopterSpotsController) helicopterSpotsController->SetActiveSpot(targetSpotKey);
  }
};

}  // namespace Core::TaskSystem::Tasks
