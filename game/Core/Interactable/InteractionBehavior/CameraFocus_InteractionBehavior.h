#pragma once
// Moves the camera's follow point to a target with a zoom change and completes when it arrived;
// input stays off until a reset of the camera position.
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class CameraFocus_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Engine::Transform> target;
  float orthoSizeOffset = 0.0f;

  void DoNeedInteraction() override;

 private:
  Engine::Routine FocusRoutine();
};

}  // namespace Core::Interactable::InteractionBehavior
