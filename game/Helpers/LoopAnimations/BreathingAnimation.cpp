#include "game/Helpers/LoopAnimations/BreathingAnimation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BreathingAnimation::Start() { initialScale = transform()->localScale(); }

void BreathingAnimation::Update() {
  const float breath = std::sin(Engine::Time::time() * breathSpeed) * scaleAmount;
  transform()->SetLocalScale(initialScale + Engine::Vector3(breath));
}
