/*
 * Writes one authored parameter to an animator, with ParameterType choosing both the setter and
 * the value field that is read.
 */
#include "game/Core/Characters/Actors/AnimationSelector.h"

namespace Core::Characters::Actors {

void SelectorParameters::ApplyParameter(Engine::Animator& animator) const {
  // The fields of the other types are ignored, so stale values in them do no harm.
  switch (ParameterType) {
    case SelectorParameterType::Float:
      animator.SetFloat(ParameterName, FloatParameter);
      break;
    case SelectorParameterType::Int:
      animator.SetInteger(ParameterName, IntegerParameter);
      break;
    case SelectorParameterType::Bool:
      animator.SetBool(ParameterName, BooleanParameter);
      break;
    case SelectorParameterType::Trigger:
      if (TriggerParameter) {
        animator.SetTrigger(ParameterName);
      } else {
        animator.ResetTrigger(ParameterName);
      }
      break;
  }
}

}  // namespace Core::Characters::Actors
