/*
 * Drives the camera through the shared controller, or waits for its events. The two move steps
 * start a coroutine on the shared runner and complete after the awaited move. The waiting steps
 * subscribe at start and remove their handler before completing, so a later event does not
 * complete them again.
 */
#include "game/Core/TaskSystem/Tasks/Camera_Task/CameraTasks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks::Camera_Task {

using ::Infrastructure::Services::CameraController;
using ::Infrastructure::Services::Service;

void CameraActiveTask::StartTask() {
  if (targetCamera)
    targetCamera->gameObject()->SetActive(isActive);
  else
    Engine::Log::Warning("CameraActiveTask \"" + gameObject()->name() + "\" has no camera to switch.");
  // Completes with or without a camera, so a missing one costs a warning but does not hold up the
  // list.
  RaiseComplete();
}

// Without a target the camera flies to the step's own transform, which makes the step's placement
// in the scene the focus point.
void CameraFocusOnTargetTask::StartTask() {
  auto* camera = Service::Get<CameraController>();
  // The target's position now: a target that moves afterwards is not followed.
  const Engine::Vector3 position = cameraTarget ? cameraTarget->position() : transform()->position();
  if (!cameraTarget) Engine::Log::Warning("CameraFocusOnTargetTask \"" + gameObject()->name() + "\" has no target; it focuses on itself.");
  // The lambda takes its data as parameters and captures nothing: the lambda object is a temporary
  // that dies with the statement, while a coroutine's parameters live in its frame across the
  // await.
  Engine::Ptr<CameraFocusOnTargetTask> self(this);
  // The routine reads the step only while it is alive.
  ::Core::Infrastructure::CoroutineRunner::StartRoutine(
      [](CameraController* controller, Engine::Vector3 at, float offset, Engine::Ptr<CameraFocusOnTargetTask> step) -> Engine::Routine {
        co_await controller->FocusOnTarget(at, offset);
        // Tested after the await, since the step can go during the move. The flag set in
        // ManualOnDestroy stops completion even while the pointer still tests true.
        if (step && !step->isDestroyed) step->RaiseComplete();
      }(camera, position, orthoSizeOffsetValue, self));
}

void CameraResetPositionTask::StartTask() {
  auto* camera = Service::Get<CameraController>();
  Engine::Ptr<CameraResetPositionTask> self(this);
  ::Core::Infrastructure::CoroutineRunner::StartRoutine(
      [](CameraController* controller, Engine::Ptr<CameraResetPositionTask> step) -> Engine::Routine {
        co_await controller->ResetCameraPosition();
        if (step && !step->isDestroyed) step->RaiseComplete();
      }(camera, self));
}

// There is no look at the current camera, so a default camera that is active already does not
// complete the step; only the event does.
void WaitCameraChangedToDefault::StartTask() {
  cameraController = Service::Get<CameraController>();
  cameraController->OnCameraChangedToDefault.Add(this, &WaitCameraChangedToDefault::CameraController_OnCameraChangedToDefault);
}

void WaitCameraChangedToDefault::CameraController_OnCameraChangedToDefault() {
  cameraController->OnCameraChangedToDefault.Remove(this, &WaitCameraChangedToDefault::CameraController_OnCameraChangedToDefault);
  RaiseComplete();
}

void WaitCameraChangedToDefault::ManualOnDestroy() {
  // Looks the controller up again and tests it, since cameraController is still null in a step
  // that never started.
  if (auto* camera = Service::Find<CameraController>())
    camera->OnCameraChangedToDefault.Remove(this, &WaitCameraChangedToDefault::CameraController_OnCameraChangedToDefault);
}

void WaitCameraFocusTask::StartTask() {
  cameraController = Service::Get<CameraController>();
  cameraController->OnFocusOnTargetStart.Add(this, &WaitCameraFocusTask::CameraController_OnFocusOnTargetStart);
}

// Completes as the focus starts, without waiting for the flight to end.
void WaitCameraFocusTask::CameraController_OnFocusOnTargetStart() {
  cameraController->OnFocusOnTargetStart.Remove(this, &WaitCameraFocusTask::CameraController_OnFocusOnTargetStart);
  RaiseComplete();
}

void WaitCameraFocusTask::ManualOnDestroy() {
  if (auto* camera = Service::Find<CameraController>())
    camera->OnFocusOnTargetStart.Remove(this, &WaitCameraFocusTask::CameraController_OnFocusOnTargetStart);
}

void WaitCameraResetPositionTask::StartTask() {
  cameraController = Service::Get<CameraController>();
  // A camera at rest completes the step at once. Otherwise the end of a position reset is awaited,
  // not the end of a focus.
  if (!cameraController->IsCameraMoving) {
    RaiseComplete();
    return;
  }
  cameraController->OnResetCameraPositionEnd.Add(this, &WaitCameraResetPositionTask::CameraController_OnResetCameraPositionEnd);
}

void WaitCameraResetPositionTask::CameraController_OnResetCameraPositionEnd() {
  Unsubscribe();
  RaiseComplete();
}

// Runs from the event, CompleteTask and ManualOnDestroy, so the handler may already be gone or may
// never have been added.
void WaitCameraResetPositionTask::Unsubscribe() {
  if (auto* camera = Service::Find<CameraController>())
    camera->OnResetCameraPositionEnd.Remove(this, &WaitCameraResetPositionTask::CameraController_OnResetCameraPositionEnd);
}

}  // namespace Core::TaskSystem::Tasks::Camera_Task
