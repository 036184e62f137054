#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnDisableHelper.h"

#include "engine/core/GameObject.h"

namespace Features::SimpleAnimation::Helpers {

void SimpleAnimationOnDisableHelper::PlayAnimation(std::function<void()> onAnimationEndCallback) {
  Engine::Ptr<Engine::GameObject> object(gameObject());
  ProcessAction([object, callback = std::move(onAnimationEndCallback)] {
    if (object) object->SetActive(false);
    if (callback) callback();
  });
}

}  // namespace Features::SimpleAnimation::Helpers
