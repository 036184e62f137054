#pragma once
// The delayed completions of steps: a step that completes "after 0.01 s" starts a delayed call, so
// that its owner's next step does not begin inside the current start. Each kind says whether the
// delay runs on real or game time. A step destroyed meanwhile completes nothing.
#include "engine/tween/DOTween.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior::StepDelays {

inline constexpr float kShortDelay = 0.01f;

enum class Clock { Game, Real };

inline Engine::Tweening::Tween CompleteAfter(InteractionBehaviorBase* step, float seconds = kShortDelay,
                                             Clock clock = Clock::Real) {
  Engine::Ptr<InteractionBehaviorBase> self(step);
  return Engine::Tweening::DOVirtual::DelayedCall(
      seconds,
      [self] {
        if (self) self->CompleteInteraction();
      },
      clock == Clock::Real);
}

inline void Cancel(Engine::Tweening::Tween& pending) {
  if (pending.IsActive()) pending.Kill();
}

}  // namespace Core::Interactable::InteractionBehavior::StepDelays
