#include "game/Helpers/LoopAnimations/LoopRotationBase.h"

void LoopRotationBase::StartRotating() {
  if (isRotating) return;
  isRotating = true;
  routine_ = StartCoroutine(Spin());
}

void LoopRotationBase::StopRotating() {
  if (!isRotating) return;
  isRotating = false;
  StopCoroutine(routine_);
}
