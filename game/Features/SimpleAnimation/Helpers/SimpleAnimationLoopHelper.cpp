#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationLoopHelper.h"

namespace Features::SimpleAnimation::Helpers {

void SimpleAnimationLoopHelper::PlayAnimation(std::function<void()> onAnimationEndCallback) {
  for (auto& child : Snapshot(childHelpers))
    if (child) child->PlayAnimation(onAnimationEndCallback);
  for (auto& animation : Snapshot(myAnimations))
    if (animation) animation->PlayAnimation(onAnimationEndCallback);
}

}  // namespace Features::SimpleAnimation::Helpers
