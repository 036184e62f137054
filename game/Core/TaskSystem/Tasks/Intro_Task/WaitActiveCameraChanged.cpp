#include "game/Core/TaskSystem/Tasks/Intro_Task/WaitActiveCameraChanged.h"

#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void WaitActiveCameraChanged::StartTask() {
  cameraController = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::CameraController>();
  cameraController->OnActiveCameraChanged.Add(this, &WaitActiveCameraChanged::CameraController_OnActiveCameraChanged);
}

void WaitActiveCameraChanged::CameraController_OnActiveCameraChanged() {
  Unsubscribe();
  RaiseComplete();
}

void WaitActiveCameraChanged::Unsubscribe() {
  if (cameraController) cameraController->OnActiveCameraChanged.Remove(this, &WaitActiveCameraChanged::CameraController_OnActiveCameraChanged);
}

}  // namespace Core::TaskSystem::Tasks
