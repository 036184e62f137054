#include "game/Helpers/LoopAnimations/LoopAngleRotateAnimation.h"

#include "engine/core/Transform.h"

Engine::Routine LoopAngleRotateAnimation::Spin() {
  while (true) {
    transform()->SetEulerAngles(transform()->eulerAngles() + rotationAxis * rotationAngle);
    co_await Engine::WaitForSeconds{tickDelay};
  }
}
