#include "game/Helpers/LoopAnimations/LoopAngleRotateAnimation.h"

#include "engine/core/Transform.h"

void LoopAngleRotateAnimation::StartRotating() {
  if (isRotating) return;
  isRotating = true;
  routine_ = StartCoroutine(Tick());
}

void LoopAngleRotateAnimation::StopRotating() {
  if (!isRotating) return;
  isRotating = false;
  StopCoroutine(routine_);
}

Engine::Routine LoopAngleRotateAnimation::Tick() {
  while (true) {
    transform()->SetEulerAngles(transform()->eulerAngles() + rotationAxis * rotationAngle);
    co_await Engine::WaitForSeconds{tickDelay};
  }
}
