#pragma once
// The spend jump, then a spiral around the target in world space.
#include "game/Core/Income/ResourceItemAnimation.h"
#include "game/Core/Income/ResourceItemMotions.h"

namespace Core::Income {

class WhirlpoolSpendResourceItemAnimation : public ResourceItemAnimation,
                                            public WhirlpoolMotion,
                                            public SpendJumpMotion {
 public:
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;
  void SpiralMove(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete);
};

}  // namespace Core::Income
