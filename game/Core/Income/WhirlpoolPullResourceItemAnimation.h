#pragma once
// A pull that spirals down into the target, in the target's local space.
#include "game/Core/Income/ResourceItemAnimation.h"
#include "game/Core/Income/ResourceItemMotions.h"

namespace Core::Income {

class WhirlpoolPullResourceItemAnimation : public ResourceItemAnimation, public WhirlpoolMotion {
 public:
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;
  void SpiralMove(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete);
};

}  // namespace Core::Income
