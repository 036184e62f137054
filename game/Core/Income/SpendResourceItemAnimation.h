#pragma once
// The jump of a money item from its payer and its flight into the spend target, as the item's own.
#include "game/Core/Income/ResourceItemAnimation.h"

namespace Core::Income {

class SpendResourceItemAnimation : public ResourceItemAnimation {
 public:
  Engine::Vector2 spendRandomScale{0.7f, 1.0f};
  float spendHeight = 3.0f;
  Engine::Vector2 spendRandomTime{0.7f, 1.0f};
  float spendMoveTime = 0.5f;
  Engine::Vector2 spendMinMaxRange{1.5f, 1.5f};
  Engine::Tweening::Ease spendScaleCurve = Engine::Tweening::Ease::Unset;
  Engine::Tweening::Ease spendRotateCurve = Engine::Tweening::Ease::Unset;
  Engine::Tweening::Ease spendJumpCurve = Engine::Tweening::Ease::Unset;
  Engine::AnimationCurve spendMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;

};

}  // namespace Core::Income
