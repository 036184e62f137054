#pragma once
// The on-disable group of an object: plays its disappear animations and the on-disable helpers
// below it, deactivates the object when all have ended, then reports.
#include <functional>

#include "game/Features/SimpleAnimation/Core/SimpleAnimationProcessableHelper.h"

namespace Features::SimpleAnimation::OnDisableAnimations {
class OnDisableAnimationBase;
}

namespace Features::SimpleAnimation::Helpers {

class SimpleAnimationOnDisableHelper
    : public Core::SimpleAnimationProcessableHelper<OnDisableAnimations::OnDisableAnimationBase,
                                                     SimpleAnimationOnDisableHelper> {
 public:
  // The object is deactivated before the callback runs.
  void PlayAnimation(std::function<void()> onAnimationEndCallback) override;
};

}  // namespace Features::SimpleAnimation::Helpers

#include "game/Features/SimpleAnimation/OnDisable/OnDisableAnimationBase.h"
