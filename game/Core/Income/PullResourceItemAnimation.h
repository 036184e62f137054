#pragma once
// The pull of a money item into its collector, as the item's own.
#include "game/Core/Income/ResourceItemAnimation.h"

namespace Core::Income {

class PullResourceItemAnimation : public ResourceItemAnimation {
 public:
  float pullTime = 0.3f;
  Engine::Vector3 pullScale{0.0f};
  Engine::Tweening::Ease pullScaleCurve = Engine::Tweening::Ease::Unset;
  Engine::AnimationCurve pullMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;

};

}  // namespace Core::Income
