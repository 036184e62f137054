/*
 * Ties a component to the camera controller's focus events. Awake starts a routine that waits
 * frame by frame until the controller service exists and then subscribes; from there a focus start
 * becomes SetBlocked(true) and the reset end SetBlocked(false).
 */
#include "game/Core/Camera/CameraMoveSwitch.h"

#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/Services/Service.h"

namespace Infrastructure::Services {

void CameraMoveSwitch::Awake() { StartCoroutine(WaitForController()); }

Engine::Routine CameraMoveSwitch::WaitForController() {
  while (!Service::Has<CameraController>()) co_await Engine::NextFrame{};
  Service::SetTo(cameraController);
  cameraController->OnFocusOnTargetStart.Add(this, &CameraMoveSwitch::CameraController_OnFocusOnTargetStart);
  cameraController->OnResetCameraPositionEnd.Add(this, &CameraMoveSwitch::CameraController_OnResetCameraPositionEnd);
}

void CameraMoveSwitch::OnDestroy() {
  // Empty when the object is destroyed before the wait has found the controller; nothing was
  // subscribed then.
  if (!cameraController) return;
  cameraController->OnFocusOnTargetStart.Remove(this, &CameraMoveSwitch::CameraController_OnFocusOnTargetStart);
  cameraController->OnResetCameraPositionEnd.Remove(this, &CameraMoveSwitch::CameraController_OnResetCameraPositionEnd);
}

void CameraMoveSwitch::CameraController_OnFocusOnTargetStart() { SetBlocked(true); }
void CameraMoveSwitch::CameraController_OnResetCameraPositionEnd() { SetBlocked(false); }

}  // namespace Infrastructure::Services
