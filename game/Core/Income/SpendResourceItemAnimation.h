#pragma once
// The jump of a money item from its payer and its flight into the spend target, as the item's own.
#include "game/Core/Income/ResourceItemAnimation.h"
#include "game/Core/Income/ResourceItemMotions.h"

namespace Core::Income {

class SpendResourceItemAnimation : public ResourceItemAnimation, public SpendJumpMotion {
 public:
  float spendMoveTime = 0.5f;
  Engine::AnimationCurve spendMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;
};

}  // namespace Core::Income
