#pragma once
// Blocks taps on a canvas group while the camera focuses on something.
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"

namespace Infrastructure::Services {

class CameraController;

class DisableCanvasGroupOnCameraMove : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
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
