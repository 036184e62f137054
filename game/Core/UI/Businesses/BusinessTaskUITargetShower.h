#pragma once
// Beside the business-task panel: swings the camera to the current task's target and back. The swing
// runs on the shared routine host, so a panel hidden meanwhile still brings the camera back.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

namespace Infrastructure::Services {
class CameraController;
}

namespace Core::UI {

class BusinessTaskUITargetShower : public Engine::Behaviour {
 public:
  static constexpr float kHoldTime = 0.3f;
  static constexpr float kFocusSizeDelta = 1.0f;

  Engine::Ptr<::Infrastructure::Services::CameraController> cameraController;
  Engine::Ptr<Engine::Transform> curBusinessTaskTarget;
  Engine::RoutineHandle showBusinessTargetRoutine;

  void Init();
  void SetTarget(Engine::Transform* target) { curBusinessTaskTarget = Engine::Ptr<Engine::Transform>(target); }
  // Replaces a running swing; the camera is not reset for the replaced one.
  void ShowPath();

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine ShowTarget();
};

}  // namespace Core::UI
