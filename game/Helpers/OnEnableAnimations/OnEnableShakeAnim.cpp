#include "game/Helpers/OnEnableAnimations/OnEnableShakeAnim.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {
constexpr int kVibrato = 10;
constexpr float kElasticity = 1.0f;
}  // namespace

bool OnEnableShakeAnim::Has(PunchType type) const {
  return std::find(shakerTypes.begin(), shakerTypes.end(), type) != shakerTypes.end();
}

void OnEnableShakeAnim::PlayAnimation() {
  using namespace Engine::Tweening;
  Engine::Transform& own = *transform();
  if (HasScale())
    scalePunchTween = DOPunchScale(own, scalePunch, scalePunchTime, kVibrato, kElasticity).SetDelay(scalePunchDelay);
  if (HasRotation())
    rotationPunchTween =
        DOPunchRotation(own, rotationPunch, rotationPunchTime, kVibrato, kElasticity).SetDelay(rotationPunchDelay);
  if (HasPosition())
    positionPunchTween =
        DOPunchPosition(own, positionPunch, positionPunchTime, kVibrato, kElasticity, false).SetDelay(positionPunchDelay);
}

void OnEnableShakeAnim::OnDisable() {
  scalePunchTween.Kill(false);
  rotationPunchTween.Kill(false);
  positionPunchTween.Kill(false);
}
