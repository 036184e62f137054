#pragma once
// The collect animation of a chosen level-up card, one kind per stat type.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Core::UI {

class LevelUpSelectBarAnimationBase : public Engine::Behaviour {
 public:
  virtual float AnimationTime() const { return 0.0f; }
  virtual float WaitAfterStartOtherAnimation() const { return 0.0f; }
  virtual float MoveParticleEndOffset() const { return 0.0f; }
  virtual void Init() = 0;
  // Runs at the pace the getter gives (a tap speeds it up); ends with the animation.
  virtual Engine::Completion Play(std::function<float()> timeScale) = 0;
  virtual void ResetAnimation() = 0;
};

}  // namespace Core::UI
