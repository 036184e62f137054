/*
 * Makes a canvas group non-interactive from the start of a camera focus until the camera has been
 * reset. The handlers are attached once the controller service is there and detached on
 * destruction.
 */
#include "game/Core/Camera/DisableCanvasGroupOnCameraMove.h"

#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/Services/Service.h"

namespace Infrastructure::Services {

void DisableCanvasGroupOnCameraMove::Awake() { StartCoroutine(WaitForController()); }

Engine::Routine DisableCanvasGroupOnCameraMove::WaitForController() {
  while (!Service::Has<CameraController>()) co_await Engine::NextFrame{};
  // Must come after the wait: the subscriptions below go through this pointer, and OnDestroy uses
  // it to tell whether there is anything to detach.
  Service::SetTo(cameraController);
  cameraController->OnFocusOnTargetStart.Add(this, &DisableCanvasGroupOnCameraMove::CameraController_OnFocusOnTargetStart);
  cameraController->OnResetCameraPositionEnd.Add(this,
                                                 &DisableCanvasGroupOnCameraMove::CameraController_OnResetCameraPositionEnd);
}

void DisableCanvasGroupOnCameraMove::OnDestroy() {
  if (!cameraController) return;
  cameraController->OnFocusOnTargetStart.Remove(this, &DisableCanvasGroupOnCameraMove::CameraController_OnFocusOnTargetStart);
  cameraController->OnResetCameraPositionEnd.Remove(this,
                                                    &DisableCanvasGroupOnCameraMove::CameraController_OnResetCameraPositionEnd);
}

void DisableCanvasGroupOnCameraMove::CameraController_OnFocusOnTargetStart() {
  // Looked up on first use when no group was assigned, then kept; with none on this object the
  // event has no effect.
  if (!canvasGroup) canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  if (canvasGroup) canvasGroup->SetInteractable(false);
}

void DisableCanvasGroupOnCameraMove::CameraController_OnResetCameraPositionEnd() {
  if (!canvasGroup) canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  if (canvasGroup) canvasGroup->SetInteractable(true);
}

}  // namespace Infrastructure::Services
