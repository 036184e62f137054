#pragma once
// The common steps of a triggered move: settings shared by the turn and the scale, the end event
// (never raised for a move that is replaced or whose owner is gone), then the start event at once.
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace TriggeredTween {

inline Engine::Tweening::Tween Start(Engine::Tweening::Tween tween, const Engine::Object& owner, float delay,
                                     const Engine::AnimationCurve& curve, bool useUnscaledTime,
                                     Engine::Event<>& onStart, Engine::Event<>& onComplete) {
  tween.SetEase(curve).SetUpdate(useUnscaledTime).SetDelay(delay).AddGuard(owner).OnComplete([&onComplete] {
    onComplete.Invoke();
  });
  onStart.Invoke();
  return tween;
}

}  // namespace TriggeredTween
