#pragma once
// A billboard: its world rotation is the main camera's in every frame while enabled, following
// camera switches.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"

class LookToCamera : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> cameraTransform;
  Engine::Quaternion cameraRotation = Engine::Quat::identity;

  // Copies the camera's world rotation once.
  void LookAt();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void FindCamera();
  Engine::Routine Follow();
  Engine::RoutineHandle routine_;
};
