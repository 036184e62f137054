#pragma once
// The push of a money item away from its collector, as the item's own.
#include "game/Core/Income/ResourceItemAnimation.h"
#include "game/Core/Income/ResourceItemMotions.h"

namespace Core::Income {

class PushResourceItemAnimation : public ResourceItemAnimation, public PushMotion {
 public:
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;
};

}  // namespace Core::Income
