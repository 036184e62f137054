#pragma once
// Hands the view back to the default camera and completes once the blend has ended.
#include "engine/routines/Routine.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class CameraResetDefault_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Infrastructure::Services::CameraController> cameraController;

  void Init() override;
  void DoNeedInteraction() override;

 private:
  Engine::Routine ResetRoutine();
};

}  // namespace Core::Interactable::InteractionBehavior
