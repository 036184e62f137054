#pragma once
// The appear animation of an object: activates it and fades its canvas group in.
#include <functional>

#include "engine/core/Component.h"

namespace Features::SimpleAnimation::Helpers {

class SimpleAnimationOnEnableHelper : public Engine::Behaviour {
 public:
  float fadeTime = 0.3f;

  // Activates the object, then runs the callback when the fade has ended (at once without a
  // canvas group on the object).
  void PlayAnimation(std::function<void()> onEnd);
  void Stop();
};

}  // namespace Features::SimpleAnimation::Helpers
