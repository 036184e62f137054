#pragma once
// Waits, from its start, until a camera switch has finished blending.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Infrastructure::Services {
class CameraController;
}

namespace Core::TaskSystem::Tasks {

class WaitActiveCameraChanged : public BasicTask {
 public:
  ::Infrastructure::Services::CameraController* cameraController = nullptr;

  void StartTask() override;
  // The camera service outlives the location.
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void CameraController_OnActiveCameraChanged();
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
