/*
 * Keeps the camera service found in Init and, on each need, starts a routine that changes to
 * targetCamera, waits for that change and then completes the step.
 */
#include "game/Core/Interactable/InteractionBehavior/CameraChange_InteractionBehavior.h"

#include "game/Infrastructure/Services/Service.h"

namespace Core::Interactable::InteractionBehavior {

void CameraChange_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  cameraController = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::CameraController>();
}

void CameraChange_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  StartCoroutine(ChangeRoutine());
}

Engine::Routine CameraChange_InteractionBehavior::ChangeRoutine() {
  if (cameraController) {
    Engine::RoutineHandle change = cameraController->ChangeCamera(targetCamera.get(), isInputEnable);
    co_await change;
  }
  // Outside the condition, so that a missing camera service does not leave the owner waiting.
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
