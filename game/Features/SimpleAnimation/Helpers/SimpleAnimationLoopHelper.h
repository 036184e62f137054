#pragma once
// The loop group of an object: starts its loop animations and the loop helpers below it. Nothing
// is counted; each animation uses the callback as its loop rules say.
#include <functional>

#include "game/Features/SimpleAnimation/Core/SimpleAnimationHelper.h"

namespace Features::SimpleAnimation::LoopAnimations {
class LoopAnimationBase;
}

namespace Features::SimpleAnimation::Helpers {

class SimpleAnimationLoopHelper
    : public Core::SimpleAnimationHelper<LoopAnimations::LoopAnimationBase, SimpleAnimationLoopHelper> {
 public:
  // Child helpers first, then the own animations.
  void PlayAnimation(std::function<void()> onAnimationEndCallback) override;
};

}  // namespace Features::SimpleAnimation::Helpers

#include "game/Features/SimpleAnimation/Loop/LoopAnimationBase.h"
