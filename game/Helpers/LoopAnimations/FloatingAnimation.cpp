#include "game/Helpers/LoopAnimations/FloatingAnimation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kPi = 3.1415927f;
}  // namespace

void FloatingAnimation::Start() { startPos = transform()->localPosition(); }

void FloatingAnimation::Update() {
  const float lift = amplitude * std::sin(Engine::Time::time() * frequency * 2.0f * kPi);
  transform()->SetLocalPosition(startPos + Engine::Vector3(0.0f, lift, 0.0f));
}
