#pragma once
// A continuous spin about a local axis while enabled, at `rotationSpeed` degrees per second of
// game time. A zero axis leaves the object as it is.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"

class LoopRotateAnim : public Engine::Behaviour {
 public:
  float rotationSpeed = 50.0f;
  Engine::Vector3 rotationAxis{0.0f};

  bool isRotating = false;

  void StartRotating();
  void StopRotating();

 protected:
  void OnEnable() override { StartRotating(); }
  void OnDisable() override { StopRotating(); }

 private:
  Engine::Routine Spin();
  Engine::RoutineHandle routine_;
};
