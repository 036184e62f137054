#pragma once
// The start steps the looping and on-enable helpers share: the target they move (their own
// transform when none is set) and the wait of real time, drawn in a range, before they play.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace AnimationStart {

inline Engine::Transform* TargetOrSelf(const Engine::Ptr<Engine::Transform>& target, const Engine::Component& self) {
  return target ? target.get() : self.transform();
}

// `play` after a wait drawn from the presentation stream in [range.x, range.y]; the call dies
// with its owner.
Engine::Tweening::Tween PlayAfterRandomDelay(const Engine::Behaviour& owner, Engine::Vector2 range,
                                             std::function<void()> play);

}  // namespace AnimationStart
