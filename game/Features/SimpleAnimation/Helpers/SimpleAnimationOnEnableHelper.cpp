#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnEnableHelper.h"

#include "engine/core/GameObject.h"

namespace Features::SimpleAnimation::Helpers {

// Activating first lets an object that was never active register its animations and helpers.
void SimpleAnimationOnEnableHelper::PlayAnimation(std::function<void()> onAnimationEndCallback) {
  gameObject()->SetActive(true);
  ProcessAction(std::move(onAnimationEndCallback));
}

}  // namespace Features::SimpleAnimation::Helpers
