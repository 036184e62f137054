#pragma once
// Plays a character animation state, and optionally the way out of it after a while.
#include "engine/tween/Tween.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Effects/EffectBase.h"

namespace Core::Characters::Actors {
class CharacterAnimatorController;
}

namespace Core::Effects {

class AnimationSelectorEffect : public EffectBase {
 public:
  Engine::Ptr<::Core::Characters::Actors::CharacterAnimatorController> characterAnimator;
  ::Core::Characters::Actors::AnimationSelector EnterAnimation;
  ::Core::Characters::Actors::AnimationSelector ExitAnimation;
  ::Core::Characters::Actors::CharacterAnimationTransition transitionSettings;
  bool isExit = false;
  float animationTime = 1.0f;

  Engine::Tweening::Tween animationTimer;

  // Starts over: a pending exit is cancelled first.
  void Play() override;
  void Stop() override {}

 protected:
  void OnDestroy() override { animationTimer.Kill(false); }

 private:
  void PlaySelector(const ::Core::Characters::Actors::AnimationSelector& selector);
};

}  // namespace Core::Effects
