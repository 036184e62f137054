#include "game/Core/UI/Businesses/BusinessTaskUITargetShower.h"

#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::Services::CameraController;
using ::Infrastructure::Services::Service;

void BusinessTaskUITargetShower::Init() {
  if (Service::Has<CameraController>()) cameraController = Engine::Ptr<CameraController>(Service::Get<CameraController>());
}

void BusinessTaskUITargetShower::ShowPath() {
  StopCoroutine(showBusinessTargetRoutine);
  showBusinessTargetRoutine = StartCoroutine(ShowTarget());
}

Engine::Routine BusinessTaskUITargetShower::ShowTarget() {
  if (!curBusinessTaskTarget || !cameraController) co_return;
  co_await cameraController->FocusOnTarget(curBusinessTaskTarget->position(), kFocusSizeDelta);
  co_await Engine::WaitForSeconds{kHoldTime};
  if (!cameraController) co_return;
  co_await cameraController->ResetCameraPosition();
}

}  // namespace Core::UI
