#pragma once
// The pull of a money item into its collector, as the item's own.
#include "game/Core/Income/ResourceItemAnimation.h"
#include "game/Core/Income/ResourceItemMotions.h"

namespace Core::Income {

class PullResourceItemAnimation : public ResourceItemAnimation, public PullMotion {
 public:
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;
};

}  // namespace Core::Income
