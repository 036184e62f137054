#pragma once
// Turns a world-space object to the camera's rotation for a while after it is enabled. The wait
// counts one frame per 0.1 s step, so it runs far longer than its 2 s budget.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"

namespace Core::UI {

class AlignToCameraView : public Engine::Behaviour {
 public:
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kBudgetSeconds = 2.0f;

  Engine::Ptr<Engine::Transform> cameraTransform;
  Engine::RoutineHandle updateRoutine;
  Engine::Quaternion cameraRotation = Engine::Quat::identity;

  void OnEnable() override;
  void OnDisable() override;
  // Takes the main camera again and aligns.
  void UpdateView();

 private:
  void TakeCamera();
  void Align();
  static Engine::Routine UpdateRoutine(Engine::Ptr<AlignToCameraView> self);
};

}  // namespace Core::UI
