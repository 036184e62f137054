#pragma once
// Switches to another virtual camera and completes once the blend has ended; a reset to the
// default camera hands the view back.
#include "engine/camera/VirtualCamera.h"
#include "engine/routines/Routine.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class CameraChange_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Engine::VirtualCamera> targetCamera;
  bool isInputEnable = false;
  Engine::Ptr<::Infrastructure::Services::CameraController> cameraController;

  void Init() override;
  void DoNeedInteraction() override;

 private:
  Engine::Routine ChangeRoutine();
};

}  // namespace Core::Interactable::InteractionBehavior
