#pragma once
// Returns the camera's follow point from a focus and completes when it is back and input is on.
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class CameraResetPosition_InteractionBehavior : public InteractionBehaviorBase {
 public:
  void DoNeedInteraction() override;

 private:
  Engine::Routine ResetRoutine();
};

}  // namespace Core::Interactable::InteractionBehavior
