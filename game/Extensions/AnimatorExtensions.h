#pragma once
// A trigger parameter written like a bool: true sets it, false resets it.
#include <string_view>

#include "engine/anim/Animator.h"

namespace AnimatorExtensions {

inline void SetTrigger(Engine::Animator& animator, std::string_view name, bool value) {
  if (value) {
    animator.SetTrigger(name);
  } else {
    animator.ResetTrigger(name);
  }
}

inline void SetTrigger(Engine::Animator& animator, int id, bool value) {
  if (value) {
    animator.SetTrigger(id);
  } else {
    animator.ResetTrigger(id);
  }
}

}  // namespace AnimatorExtensions
