#include "game/Helpers/LoopAnimations/LoopRotateAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

Engine::Routine LoopRotateAnim::Spin() {
  while (true) {
    // A rotation about a zero axis has no direction to turn in.
    if (Engine::SqrMagnitude(rotationAxis) > 0.0f)
      transform()->Rotate(rotationAxis, rotationSpeed * Engine::Time::deltaTime(), Engine::Space::Self);
    co_await Engine::NextFrame{};
  }
}
