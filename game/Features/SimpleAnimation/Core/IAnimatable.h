#pragma once
// Everything the simple animations can play: one animation, or a helper and its subtree.
#include <functional>

namespace Features::SimpleAnimation::Core {

class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  // The callback (may be empty) runs when the animation ends.
  virtual void PlayAnimation(std::function<void()> onAnimationEndCallback) = 0;
  // Pauses the running animation where it is.
  virtual void StopAnimation() = 0;
  // The object is being disabled: the animation finishes at once, without its completion step.
  virtual void OnDisabled() = 0;
};

}  // namespace Features::SimpleAnimation::Core
