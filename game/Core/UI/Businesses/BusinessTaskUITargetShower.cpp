#include "game/Core/UI/Businesses/BusinessTaskUITargetShower.h"

#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Core::Infrastructure::CoroutineRunner;
using ::Infrastructure::Services::CameraController;
using ::Infrastructure::Services::Service;

void BusinessTaskUITargetShower::Init() {
  if (Service::Has<CameraController>()) cameraController = Engine::Ptr<CameraController>(Service::Get<CameraController>());
}

void BusinessTaskUITargetShower::ShowPath() {
  CoroutineRunner::StopRoutine(showBusinessTargetRoutine);
  // On the shared host: the panel may hide while the camera is away, and the camera must still come
  // back (a focused camera keeps the stick off until it is reset).
  showBusinessTargetRoutine = CoroutineRunner::StartRoutine(ShowTarget());
}

void BusinessTaskUITargetShower::OnDestroy() { CoroutineRunner::StopRoutine(showBusinessTargetRoutine); }

Engine::Routine BusinessTaskUITargetShower::ShowTarget() {
  if (!curBusinessTaskTarget || !cameraController) co_return;
  Engine::Ptr<::Infrastructure::Services::CameraController> camera = cameraController;
  co_await camera->FocusOnTarget(curBusinessTaskTarget->position(), kFocusSizeDelta);
  co_await Engine::WaitForSeconds{kHoldTime};
  if (!camera) co_return;
  co_await camera->ResetCameraPosition();
}

}  // namespace Core::UI
