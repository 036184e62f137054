/*
 * Starts a routine on each need that looks up the camera service, sends the camera to a point and
 * completes after the move.
 */
#include "game/Core/Interactable/InteractionBehavior/CameraFocus_InteractionBehavior.h"

#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Interactable::InteractionBehavior {

void CameraFocus_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  StartCoroutine(FocusRoutine());
}

Engine::Routine CameraFocus_InteractionBehavior::FocusRoutine() {
  auto* camera = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::CameraController>();
  if (camera) {
    // Read once per run, so a target that moves afterwards does not shift the requested point;
    // without a target the step's own position is used.
    const Engine::Vector3 position = target ? target->position() : transform()->position();
    Engine::Completion focus = camera->FocusOnTarget(position, orthoSizeOffset);
    co_await focus;
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
