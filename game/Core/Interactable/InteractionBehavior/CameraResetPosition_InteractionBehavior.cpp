/*
 * Starts a routine on each need that asks the camera service to undo a focus and completes after
 * the camera's return.
 */
#include "game/Core/Interactable/InteractionBehavior/CameraResetPosition_InteractionBehavior.h"

#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Interactable::InteractionBehavior {

void CameraResetPosition_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  StartCoroutine(ResetRoutine());
}

Engine::Routine CameraResetPosition_InteractionBehavior::ResetRoutine() {
  // Looked up anew on each run, not kept from Init; with none found, the step completes without
  // waiting.
  auto* camera = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::CameraController>();
  if (camera) {
    Engine::Completion reset = camera->ResetCameraPosition();
    co_await reset;
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
