#pragma once
// What the looping spins share: started when enabled, stopped when disabled, one routine at a
// time. A spin writes only its step (`Spin`), which runs until it is stopped.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class LoopRotationBase : public Engine::Behaviour {
 public:
  bool isRotating = false;

  void StartRotating();
  void StopRotating();

 protected:
  void OnEnable() override { StartRotating(); }
  void OnDisable() override { StopRotating(); }
  virtual Engine::Routine Spin() = 0;

 private:
  Engine::RoutineHandle routine_;
};
