#pragma once
// The disappear animation of an object: fades its canvas group out, then deactivates it.
#include <functional>

#include "engine/core/Component.h"

namespace Features::SimpleAnimation::Helpers {

class SimpleAnimationOnDisableHelper : public Engine::Behaviour {
 public:
  float fadeTime = 0.3f;

  // The object is deactivated before the callback runs.
  void PlayAnimation(std::function<void()> onEnd);
  void Stop();
};

}  // namespace Features::SimpleAnimation::Helpers
