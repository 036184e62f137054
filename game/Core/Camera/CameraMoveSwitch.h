#pragma once
// The part the camera-move switches share: wait for the camera controller, follow its focus start
// and its reset end, and report "blocked" or "free" to the subclass.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Infrastructure::Services {

class CameraController;

class CameraMoveSwitch : public Engine::Behaviour {
 public:
  Engine::Ptr<CameraController> cameraController;

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void CameraController_OnFocusOnTargetStart();
  virtual void CameraController_OnResetCameraPositionEnd();
  // true while the camera moves to a target and back.
  virtual void SetBlocked(bool blocked) = 0;

 private:
  Engine::Routine WaitForController();
};

}  // namespace Infrastructure::Services
