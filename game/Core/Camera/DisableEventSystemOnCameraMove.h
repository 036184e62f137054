#pragma once
// Switches the user-interface event system off while the camera focuses on something.
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"

namespace Infrastructure::Services {

class CameraController;

class DisableEventSystemOnCameraMove : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::EventSystem> eventSystem;
  Engine::Ptr<CameraController> cameraController;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine WaitForController();
  void CameraController_OnFocusOnTargetStart();
  void CameraController_OnResetCameraPositionEnd();
};

}  // namespace Infrastructure::Services
