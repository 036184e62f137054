#pragma once
// The on-enable group of an object: activates the object, then plays its appear animations and
// the on-enable helpers below it, and reports when all have ended.
#include <functional>

#include "game/Features/SimpleAnimation/Core/SimpleAnimationProcessableHelper.h"

namespace Features::SimpleAnimation::OnEnableAnimations {
class OnEnableAnimationBase;
}

namespace Features::SimpleAnimation::Helpers {

class SimpleAnimationOnEnableHelper
    : public Core::SimpleAnimationProcessableHelper<OnEnableAnimations::OnEnableAnimationBase,
                                                     SimpleAnimationOnEnableHelper> {
 public:
  void PlayAnimation(std::function<void()> onAnimationEndCallback) override;
};

}  // namespace Features::SimpleAnimation::Helpers

#include "game/Features/SimpleAnimation/OnEnable/OnEnableAnimationBase.h"
