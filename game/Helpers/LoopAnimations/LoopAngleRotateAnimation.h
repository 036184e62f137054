#pragma once
// A stepped spin while enabled: `rotationAxis` times `rotationAngle` degrees added to the world
// Euler angles every `tickDelay` seconds of game time.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"

class LoopAngleRotateAnimation : public Engine::Behaviour {
 public:
  // Degrees per tick, 1 to 360.
  float rotationAngle = 30.0f;
  float tickDelay = 0.05f;
  Engine::Vector3 rotationAxis{0.0f};

  bool isRotating = false;

  void StartRotating();
  void StopRotating();

 protected:
  void OnEnable() override { StartRotating(); }
  void OnDisable() override { StopRotating(); }

 private:
  Engine::Routine Tick();
  Engine::RoutineHandle routine_;
};
