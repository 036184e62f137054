#pragma once
// An authored animation controller: parameters, and layers of states with their lengths, clip
// events and transitions. Tests and content build them with the Add… helpers; references returned
// by them stay valid while more are added.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

// A call a clip makes at `time` seconds into its state: the named operation of a receiver on the
// animator's object.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorStateTransition {
  std::string destinationState;
  // All must hold; a trigger used here is consumed when the transition starts.
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Normalised time of the source state at which the transition may start.
  float exitTime = 1.0f;
  // Seconds, or a fraction of the source state's length.
  bool hasFixedDuration = true;
  float duration = 0.25f;
  // Normalised start time in the destination.
  float offset = 0.0f;
  // Any-state transitions only: whether it may restart the state already playing.
  bool canTransitionToSelf = true;

  AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
  }
};

struct AnimatorState {
  std::string name;
  std::string tag;
  // Seconds at speed 1: the clip's length.
  float length = 1.0f;
  bool loop = false;
  float speed = 1.0f;
  // A float parameter that multiplies the speed, empty for none.
  std::string speedParameter;
  std::vector<AnimationEvent> events;
  std::vector<AnimatorStateTransition> transitions;

  AnimatorState& AddEvent(float time, std::string functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    events.push_back(std::move(e));
    return *this;
  }
  AnimatorStateTransition& AddTransition(std::string destination, float duration = 0.25f) {
    AnimatorStateTransition t;
    t.destinationState = std::move(destination);
    t.duration = duration;
    transitions.push_back(std::move(t));
    return transitions.back();
  }
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 0.0f;
  // Whether the animator calls its IK receivers for this layer.
  bool ikPass = false;
  // The state entered first; empty means the first state.
  std::string defaultState;
  std::deque<AnimatorState> states;
  std::vector<AnimatorStateTransition> anyStateTransitions;

  AnimatorState& AddState(std::string stateName, float length, bool loop = false) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    states.push_back(std::move(s));
    return states.back();
  }
  AnimatorStateTransition& AddAnyStateTransition(std::string destination, float duration = 0.25f) {
    AnimatorStateTransition t;
    t.destinationState = std::move(destination);
    t.duration = duration;
    anyStateTransitions.push_back(std::move(t));
    return anyStateTransitions.back();
  }
};

class AnimatorController : public Object {
 public:
  std::vector<AnimatorControllerParameter> parameters;
  std::deque<AnimatorControllerLayer> layers;

  void AddFloat(std::string name, float value = 0.0f) { parameters.push_back({std::move(name), AnimatorControllerParameterType::Float, value, 0, false}); }
  void AddInt(std::string name, int value = 0) { parameters.push_back({std::move(name), AnimatorControllerParameterType::Int, 0.0f, value, false}); }
  void AddBool(std::string name, bool value = false) { parameters.push_back({std::move(name), AnimatorControllerParameterType::Bool, 0.0f, 0, value}); }
  void AddTrigger(std::string name) { parameters.push_back({std::move(name), AnimatorControllerParameterType::Trigger, 0.0f, 0, false}); }
  // The first layer is the base layer and always weighs 1.
  AnimatorControllerLayer& AddLayer(std::string name, float weight = 1.0f) {
    AnimatorControllerLayer l;
    l.name = std::move(name);
    l.defaultWeight = layers.empty() ? 1.0f : weight;
    layers.push_back(std::move(l));
    return layers.back();
  }
};

// The id of a parameter, state or tag name: its CRC-32, as a signed int.
int StringToHash(std::string_view name);

}  // namespace Engine
