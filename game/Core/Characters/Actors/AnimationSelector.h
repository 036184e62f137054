#pragma once
// Animator parameters and states chosen by name in authored data: a step or seat plays a state
// after setting its parameters, and resets others when a timed animation ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"

namespace Core::Characters::Actors {

enum class SelectorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct SelectorParameters {
  std::string ParameterName;
  SelectorParameterType ParameterType = SelectorParameterType::Float;
  float FloatParameter = 0.0f;
  int IntegerParameter = 0;
  bool BooleanParameter = false;
  bool TriggerParameter = true;

  // A trigger is fired when TriggerParameter is set and reset when it is not.
  void ApplyParameter(Engine::Animator& animator) const;
};

struct AnimationSelector {
  std::shared_ptr<const Engine::AnimatorController> ReferenceAnimatorController;
  int AnimatorLayer = 0;
  std::string StateName;
  std::vector<SelectorParameters> Parameters;
  std::vector<SelectorParameters> OutParameters;
};

// The all-zero value switches to the state at once, from its start.
struct CharacterAnimationTransition {
  bool IsFixed = false;
  float TransitionDuration = 0.0f;
  float TimeOffset = 0.0f;
};

}  // namespace Core::Characters::Actors
