/*
 * Keeps the camera service found in Init and, on each need, starts a routine that asks for the
 * default camera, waits for the change and then completes.
 */
#include "game/Core/Interactable/InteractionBehavior/CameraResetDefault_InteractionBehavior.h"

#include "game/Infrastructure/Services/Service.h"

namespace Core::Interactable::InteractionBehavior {

void CameraResetDefault_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  cameraController = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::CameraController>();
}

void CameraResetDefault_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  StartCoroutine(ResetRoutine());
}

Engine::Routine CameraResetDefault_InteractionBehavior::ResetRoutine() {
  if (cameraController) {
    Engine::RoutineHandle reset = cameraController->ChangeToDefaultCamera();
    co_await reset;
  }
  // Reached without any wait when Init found no service, so the owner still goes on.
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
