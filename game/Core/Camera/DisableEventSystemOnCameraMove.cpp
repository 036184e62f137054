/*
 * Turns an event system off when a camera focus starts and on again when the reset ends. A routine
 * begun in Awake waits for the controller before it connects the two handlers.
 */
#include "game/Core/Camera/DisableEventSystemOnCameraMove.h"

#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/Services/Service.h"

namespace Infrastructure::Services {

void DisableEventSystemOnCameraMove::Awake() { StartCoroutine(WaitForController()); }

// The service may not exist yet when this component awakes, so the check is repeated once a frame
// instead of failing on the first try.
Engine::Routine DisableEventSystemOnCameraMove::WaitForController() {
  while (!Service::Has<CameraController>()) co_await Engine::NextFrame{};
  Service::SetTo(cameraController);
  cameraController->OnFocusOnTargetStart.Add(this, &DisableEventSystemOnCameraMove::CameraController_OnFocusOnTargetStart);
  cameraController->OnResetCameraPositionEnd.Add(this,
                                                 &DisableEventSystemOnCameraMove::CameraController_OnResetCameraPositionEnd);
}

void DisableEventSystemOnCameraMove::OnDestroy() {
  if (!cameraController) return;
  cameraController->OnFocusOnTargetStart.Remove(this, &DisableEventSystemOnCameraMove::CameraController_OnFocusOnTargetStart);
  cameraController->OnResetCameraPositionEnd.Remove(this,
                                                    &DisableEventSystemOnCameraMove::CameraController_OnResetCameraPositionEnd);
}

void DisableEventSystemOnCameraMove::CameraController_OnFocusOnTargetStart() {
  if (!eventSystem) eventSystem = GetComponent<Engine::UI::EventSystem>();
  if (eventSystem) eventSystem->SetEnabled(false);
}

void DisableEventSystemOnCameraMove::CameraController_OnResetCameraPositionEnd() {
  // The lookup is repeated here because the start handler may not have found or needed one.
  if (!eventSystem) eventSystem = GetComponent<Engine::UI::EventSystem>();
  if (eventSystem) eventSystem->SetEnabled(true);
}

}  // namespace Infrastructure::Services
