#pragma once
// Fires one trigger of an animator.
#include <string>

#include "game/Core/Effects/EffectBase.h"

namespace Engine {
class Animator;
}

namespace Core::Effects {

class AnimatorAnimationEffect : public EffectBase {
 public:
  // The first animator below the effect when unset.
  Engine::Ptr<Engine::Animator> animator;
  std::string animationTrigger;

  void Play() override;
  void Stop() override {}

 protected:
  void Awake() override;
};

}  // namespace Core::Effects
