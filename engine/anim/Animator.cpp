/*
 * Plays layered animation state machines and lets code steer them through parameters, direct state
 * changes and cross-fades. AnimationSystem steps its enabled animators once per update. A step
 * advances the playbacks layer by layer, fires the events and completions that fell due, ends a
 * finished cross-fade, looks for a transition to take, and runs the IK passes last. Parameters are
 * written between steps and read by transitions and state speeds. Listeners and handlers may
 * rebind the animator in the middle of a step, so code that calls out compares generation_
 * afterwards and stops if it has changed.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
const char* TypeName(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
  }
  return "?";
}
// Stands in for a name when the caller gave only an id. It is also the key under which warnings
// are remembered, so a parameter asked for both by name and by id can be warned about once for
// each.
std::string HashName(int id) { return "Hash " + std::to_string(id); }
// Guards against a pathological state length turning one frame into millions of loops.
constexpr double kMaxLoopsPerStep = 1000.0;
}  // namespace

// ---- AnimationEventRelay ----

void AnimationEventRelay::Bind(std::string functionName, std::function<void(const AnimationEvent&)> handler) {
  // A function name holds one handler: binding it again replaces the earlier one.
  handlers_[std::move(functionName)] = std::move(handler);
}
void AnimationEventRelay::Bind(std::string functionName, std::function<void()> handler) {
  // The wrapper is never empty itself, so the check for an empty function has to be made inside
  // it; calling an empty std::function throws.
  handlers_[std::move(functionName)] = [h = std::move(handler)](const AnimationEvent&) {
    if (h) h();
  };
}
// Returns true as soon as the name is bound, even to an empty handler. FireEvent counts that as
// handled and logs no error.
bool AnimationEventRelay::OnAnimationEvent(const AnimationEvent& animationEvent) {
  auto it = handlers_.find(animationEvent.functionName);
  if (it == handlers_.end()) return false;
  auto handler = it->second;  // a handler may rebind itself
  if (handler) handler(animationEvent);
  return true;
}

// ---- Animator ----

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  // The assignment may free the old controller while layers_ still points into it, so Rebind has
  // to follow at once; it drops the layers before it reads anything.
  controller_ = std::move(controller);
  Rebind();
}

// Rebuilds parameters and layers from the controller with their default values and enters each
// layer's starting state. Raising generation_ first tells callers further up the stack that their
// layer references are void. Callbacks waiting for a state to complete, and the record of warnings
// already given, are kept. Without a controller the animator is left with no parameters and no
// layers.
void Animator::Rebind() {
  ++generation_;
  params_.clear();
  paramIndex_.clear();
  layers_.clear();
  ikLayer_ = 0;
  if (!controller_) return;
  for (const auto& def : controller_->parameters) {
    int hash = Engine::StringToHash(def.name);
    // When two parameters have the same name, the first one counts and the later one is dropped.
    if (paramIndex_.count(hash)) continue;
    Param p;
    p.name = def.name;
    p.hash = hash;
    p.type = def.type;
    p.f = def.defaultFloat;
    p.i = def.defaultInt;
    // A trigger starts unset whatever default the controller gives it, so no transition is taken
    // on a trigger nobody has set.
    p.b = def.type == AnimatorControllerParameterType::Trigger ? false : def.defaultBool;
    paramIndex_[hash] = params_.size();
    params_.push_back(std::move(p));
  }
  for (const auto& def : controller_->layers) {
    Layer l;
    l.def = &def;
    // The first layer weighs 1 whatever its definition says, which matches SetLayerWeight refusing
    // to change layer 0.
    l.weight = layers_.empty() ? 1.0f : Mathf::Clamp01(def.defaultWeight);
    layers_.push_back(std::move(l));
  }
  // Enter tells listeners, and one of them may call Rebind. That inner call has then already
  // entered the states of the new layers, so this loop must stop instead of entering them again.
  uint64_t gen = generation_;
  for (size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorControllerLayer& def = *layers_[i].def;
    const AnimatorState* start = nullptr;
    for (const auto& s : def.states)
      if (s.name == def.defaultState) start = &s;
    // A default name that matches no state falls back to the first state. A layer without states
    // keeps no current state and StepAnimation has nothing to advance in it.
    if (!start && !def.states.empty()) start = &def.states.front();
    if (start) Enter(static_cast<int>(i), start, 0.0);
    if (gen != generation_) return;
  }
}

// Returns true when there is no controller. The warning comes once in the animator's life, as
// Rebind does not reset the flag.
bool Animator::WarnNoController() const {
  if (controller_) return false;
  if (!warnedNoController_) {
    warnedNoController_ = true;
    Log::Warning("Animator is not playing an AnimatorController", this);
  }
  return true;
}

Animator::Param* Animator::FindParam(int id) {
  auto it = paramIndex_.find(id);
  // The pointer leads into params_ and is good only until the next Rebind, which clears that
  // vector.
  return it == paramIndex_.end() ? nullptr : &params_[it->second];
}
const Animator::Param* Animator::FindParam(int id) const {
  auto it = paramIndex_.find(id);
  return it == paramIndex_.end() ? nullptr : &params_[it->second];
}

// The common gate of the typed getters and setters: it gives null when the controller or the
// parameter is missing or the type differs, so setters do nothing and getters return zero or
// false. Both kinds of parameter warning share one set of names, so a name is reported once, for
// whichever problem came first. The const_cast lets const getters and setters use the same check.
Animator::Param* Animator::Require(int id, AnimatorControllerParameterType type, std::string_view nameForLog) const {
  if (WarnNoController()) return nullptr;
  auto* p = const_cast<Param*>(FindParam(id));
  if (!p) {
    std::string name(nameForLog);
    if (warnedParams_.insert(name).second) Log::Warning("Parameter '" + name + "' does not exist.", this);
    return nullptr;
  }
  if (p->type != type) {
    std::string name(nameForLog);
    if (warnedParams_.insert(name).second)
      Log::Warning("Parameter '" + name + "' is a " + TypeName(p->type) + ", not a " + TypeName(type) + ".", this);
    return nullptr;
  }
  return p;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = Require(Engine::StringToHash(name), AnimatorControllerParameterType::Float, name)) p->f = value;
}
void Animator::SetFloat(int id, float value) {
  if (Param* p = Require(id, AnimatorControllerParameterType::Float, HashName(id))) p->f = value;
}
// Moves the value towards the target over several calls, keeping the velocity in the parameter
// between them. A dampTime of zero or less jumps to the target and clears the velocity; with a
// positive dampTime, a deltaTime of zero or less changes nothing.
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  Param* p = Require(Engine::StringToHash(name), AnimatorControllerParameterType::Float, name);
  if (!p) return;
  if (dampTime <= 0.0f) {
    p->f = value;
    p->velocity = 0.0f;
  } else if (deltaTime > 0.0f) {
    p->f = Mathf::SmoothDamp(p->f, value, p->velocity, dampTime, Mathf::Infinity, deltaTime);
  }
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
  const Param* p = FindParam(id);
  if (!p) {
    // Called only for its warning, since the parameter is already known to be absent. When it is
    // found, the call goes on through its real name, so a warning about the type shows that name
    // and not the hash.
    Require(id, AnimatorControllerParameterType::Float, HashName(id));
    return;
  }
  std::string name = p->name;
  SetFloat(name, value, dampTime, deltaTime);
}
float Animator::GetFloat(std::string_view name) const {
  const Param* p = Require(Engine::StringToHash(name), AnimatorControllerParameterType::Float, name);
  return p ? p->f : 0.0f;
}
float Animator::GetFloat(int id) const {
  const Param* p = Require(id, AnimatorControllerParameterType::Float, HashName(id));
  return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Param* p = Require(Engine::StringToHash(name), AnimatorControllerParameterType::Int, name)) p->i = value;
}
void Animator::SetInteger(int id, int value) {
  if (Param* p = Require(id, AnimatorControllerParameterType::Int, HashName(id))) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = Require(Engine::StringToHash(name), AnimatorControllerParameterType::Int, name);
  return p ? p->i : 0;
}
int Animator::GetInteger(int id) const {
  const Param* p = Require(id, AnimatorControllerParameterType::Int, HashName(id));
  return p ? p->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = Require(Engine::StringToHash(name), AnimatorControllerParameterType::Bool, name)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
  if (Param* p = Require(id, AnimatorControllerParameterType::Bool, HashName(id))) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = Require(Engine::StringToHash(name), AnimatorControllerParameterType::Bool, name);
  return p ? p->b : false;
}
bool Animator::GetBool(int id) const {
  const Param* p = Require(id, AnimatorControllerParameterType::Bool, HashName(id));
  return p ? p->b : false;
}
void Animator::SetTrigger(std::string_view name) {
  // The flag stays up until a transition with this trigger among its conditions is taken, or until
  // ResetTrigger or Rebind clears it.
  if (Param* p = Require(Engine::StringToHash(name), AnimatorControllerParameterType::Trigger, name)) p->b = true;
}
void Animator::SetTrigger(int id) {
  if (Param* p = Require(id, AnimatorControllerParameterType::Trigger, HashName(id))) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = Require(Engine::StringToHash(name), AnimatorControllerParameterType::Trigger, name)) p->b = false;
}
void Animator::ResetTrigger(int id) {
  if (Param* p = Require(id, AnimatorControllerParameterType::Trigger, HashName(id))) p->b = false;
}
// Unlike the other getters this one asks quietly: a missing parameter or one of another type gives
// false without a warning.
bool Animator::IsTriggerSet(int id) const {
  const Param* p = FindParam(id);
  return p && p->type == AnimatorControllerParameterType::Trigger && p->b;
}

// ---- States ----

const AnimatorState* Animator::FindState(int layer, int hash) const {
  // Callers may pass the -1 that ResolveLayer returns for "not found"; it comes out here as null.
  // A state matches by the hash of its own name or of "Layer.State", and the first match wins.
  if (layer < 0 || layer >= layerCount()) return nullptr;
  const AnimatorControllerLayer& def = *layers_[static_cast<size_t>(layer)].def;
  for (const auto& s : def.states) {
    if (Engine::StringToHash(s.name) == hash) return &s;
    if (Engine::StringToHash(def.name + "." + s.name) == hash) return &s;
  }
  return nullptr;
}

bool Animator::HasState(int layer, int stateHash) const { return FindState(layer, stateHash) != nullptr; }

// A negative layer means "search": the first layer that has the state is taken. A layer given
// outright is checked only for its range, so the caller still has to look the state up in it.
int Animator::ResolveLayer(int layer, int hash) const {
  if (layer >= 0) return layer < layerCount() ? layer : -1;
  for (int i = 0; i < layerCount(); ++i)
    if (FindState(i, hash)) return i;
  return -1;
}

// The state's own speed times its speed parameter. A parameter that is missing or not a Float is
// ignored without a warning and leaves the plain speed.
float Animator::StateSpeed(const AnimatorState& s) const {
  float k = s.speed;
  if (!s.speedParameter.empty()) {
    const Param* p = FindParam(Engine::StringToHash(s.speedParameter));
    if (p && p->type == AnimatorControllerParameterType::Float) k *= p->f;
  }
  return k;
}

AnimatorStateInfo Animator::Info(int layer, const Playback& p) const {
  AnimatorStateInfo info;
  if (!p.state) return info;
  const AnimatorState& s = *p.state;
  info.name = s.name;
  info.shortNameHash = Engine::StringToHash(s.name);
  info.fullPathHash = Engine::StringToHash(layers_[static_cast<size_t>(layer)].def->name + "." + s.name);
  info.tagHash = Engine::StringToHash(s.tag);
  info.length = s.length;
  // Counts whole loops as well: 5 seconds into a looping state of 2 seconds gives 2.5. A state
  // without length reports 1, which avoids dividing by zero.
  info.normalizedTime = s.length > 0.0f ? static_cast<float>(p.time / s.length) : 1.0f;
  info.speed = s.speed;
  // Divides the state's own speed out again to leave the parameter's share: speed 2 with a
  // parameter of 1.5 gives 3 / 2 = 1.5. With a speed of 0 the divisor is 1 and the result is 0.
  info.speedMultiplier = StateSpeed(s) / (s.speed != 0.0f ? s.speed : 1.0f);
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || !layers_[static_cast<size_t>(layer)].inTransition) return {};
  return Info(layer, layers_[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
  if (!IsInTransition(layer)) return {};
  const Layer& l = layers_[static_cast<size_t>(layer)];
  AnimatorTransitionInfo info;
  info.duration = static_cast<float>(l.transitionDuration);
  info.normalizedTime = l.transitionDuration > 0.0 ? static_cast<float>(std::min(1.0, l.transitionElapsed / l.transitionDuration)) : 1.0f;
  return info;
}

// Switches the layer to a state at once and drops a running cross-fade. The caller must pass a
// valid layer and a state that belongs to it. The old infos are taken before the playbacks are
// overwritten, and the new state is in place before listeners hear of the exits, so a listener
// that queries the animator sees the new state.
void Animator::Enter(int layer, const AnimatorState* state, double time) {
  uint64_t gen = generation_;
  auto li = static_cast<size_t>(layer);
  {
    Layer& l = layers_[li];
    AnimatorStateInfo oldCurrent = Info(layer, l.current);
    AnimatorStateInfo oldNext = Info(layer, l.next);
    bool hadCurrent = l.current.state != nullptr;
    bool hadNext = l.inTransition && l.next.state != nullptr;
    // The playback starts out as fresh, so an event placed exactly at the start time still fires
    // on the first forward step.
    l.current = Playback{state, time, time, true, false};
    l.next = Playback{};
    l.inTransition = false;
    l.transitionElapsed = l.transitionDuration = 0.0;
    if (hadCurrent) OnStateExited.Invoke(layer, oldCurrent);
    if (gen != generation_) return;
    if (hadNext) OnStateExited.Invoke(layer, oldNext);
    if (gen != generation_) return;
  }
  OnStateEntered.Invoke(layer, Info(layer, layers_[li].current));
}

// Lets the current state play on while the new one runs beside it as next; StepAnimation makes
// next the current state when the duration is over. The new state is reported as entered now, the
// old one as exited only at the end. With no current state there is nothing to fade from, so the
// layer enters the state directly.
void Animator::StartCrossFade(int layer, const AnimatorState* state, double durationSeconds, double offsetSeconds) {
  uint64_t gen = generation_;
  auto li = static_cast<size_t>(layer);
  if (!layers_[li].current.state) {
    Enter(layer, state, offsetSeconds);
    return;
  }
  if (layers_[li].inTransition) {
    // A new cross-fade starts from the destination of the one it interrupts.
    Layer& l = layers_[li];
    AnimatorStateInfo old = Info(layer, l.current);
    l.current = l.next;
    l.next = Playback{};
    l.inTransition = false;
    OnStateExited.Invoke(layer, old);
    if (gen != generation_) return;
  }
  Layer& l = layers_[li];
  l.next = Playback{state, offsetSeconds, offsetSeconds, true, false};
  l.inTransition = true;
  l.transitionDuration = durationSeconds;
  l.transitionElapsed = 0.0;
  OnStateEntered.Invoke(layer, Info(layer, l.next));
}

void Animator::PlayResolved(int hash, int layer, std::optional<double> seconds, std::optional<float> normalized,
                            std::string_view nameForLog) {
  if (WarnNoController()) return;
  int li = ResolveLayer(layer, hash);
  const AnimatorState* s = FindState(li, hash);
  if (!s) {
    Log::Warning("Animator.GotoState: State could not be found: " + std::string(nameForLog), this);
    return;
  }
  double t = 0.0;
  if (seconds) {
    t = *seconds;
  } else if (normalized) {
    t = static_cast<double>(*normalized) * s->length;
  } else {
    const Layer& l = layers_[static_cast<size_t>(li)];
    // With no time given, a state that is already playing alone is left to run on, so calling Play
    // each frame does not restart it. Giving a time, even 0, does restart it.
    if (l.current.state == s && !l.inTransition) return;
  }
  Enter(li, s, std::max(0.0, t));
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
  PlayResolved(Engine::StringToHash(stateName), layer, std::nullopt, normalizedTime, stateName);
}
void Animator::Play(int stateNameHash, int layer, std::optional<float> normalizedTime) {
  PlayResolved(stateNameHash, layer, std::nullopt, normalizedTime, HashName(stateNameHash));
}
void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
  PlayResolved(Engine::StringToHash(stateName), layer, static_cast<double>(fixedTime), std::nullopt, stateName);
}

void Animator::CrossFadeResolved(int hash, int layer, double duration, bool durationNormalized, double offset, bool offsetNormalized,
                                 std::string_view nameForLog) {
  if (WarnNoController()) return;
  int li = ResolveLayer(layer, hash);
  const AnimatorState* s = FindState(li, hash);
  if (!s) {
    Log::Warning("Animator.GotoState: State could not be found: " + std::string(nameForLog), this);
    return;
  }
  // A normalized duration is a share of the destination's length: 0.25 into a 2 second state fades
  // for 0.5 seconds. Transitions taken by the controller measure against the state being left
  // instead.
  double seconds = durationNormalized ? duration * s->length : duration;
  double start = std::max(0.0, offsetNormalized ? offset * s->length : offset);
  // Written as a negation so that NaN, like zero or a negative duration, enters the state at once
  // and never starts a fade that could not end.
  if (!(seconds > 0.0)) {
    Enter(li, s, start);
  } else {
    StartCrossFade(li, s, seconds, start);
  }
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
  CrossFadeResolved(Engine::StringToHash(stateName), layer, normalizedTransitionDuration, true, normalizedTimeOffset, true, stateName);
}
void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
  CrossFadeResolved(stateNameHash, layer, normalizedTransitionDuration, true, normalizedTimeOffset, true, HashName(stateNameHash));
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer, float fixedTimeOffset) {
  CrossFadeResolved(Engine::StringToHash(stateName), layer, fixedTransitionDuration, false, fixedTimeOffset, false, stateName);
}
void Animator::CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer, float fixedTimeOffset) {
  CrossFadeResolved(stateNameHash, layer, fixedTransitionDuration, false, fixedTimeOffset, false, HashName(stateNameHash));
}

// ---- Layers ----

std::string Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return layers_[static_cast<size_t>(layer)].def->name;
}
int Animator::GetLayerIndex(std::string_view name) const {
  for (int i = 0; i < layerCount(); ++i)
    if (layers_[static_cast<size_t>(i)].def->name == name) return i;
  return -1;
}
float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.0f;
  return layers_[static_cast<size_t>(layer)].weight;
}
void Animator::SetLayerWeight(int layer, float weight) {
  // The base layer always weighs 1.
  if (layer <= 0 || layer >= layerCount()) return;
  layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// ---- IK ----

Animator::LayerIK& Animator::IKLayer() {
  // Without layers the writes go to a spare object instead of an invalid index. GetIKGoal and
  // GetLookAt return that same object for a layer out of range.
  if (layers_.empty()) return noLayerIK_;
  return layers_[static_cast<size_t>(std::clamp(ikLayer_, 0, layerCount() - 1))].ik;
}
const Animator::LayerIK& Animator::IKLayer() const { return const_cast<Animator*>(this)->IKLayer(); }

// The IK setters act on the layer whose pass is running, and on layer 0 outside a pass. Weights
// set outside are cleared when a pass of that layer begins, so they belong in OnAnimatorIK.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) { IKLayer().goals[Index(goal)].position = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { IKLayer().goals[Index(goal)].rotation = rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { IKLayer().goals[Index(goal)].positionWeight = Mathf::Clamp01(weight); }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { IKLayer().goals[Index(goal)].rotationWeight = Mathf::Clamp01(weight); }
void Animator::SetLookAtPosition(const Vector3& position) { IKLayer().lookAt.position = position; }
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  LookAtState& l = IKLayer().lookAt;
  l.weight = Mathf::Clamp01(weight);
  l.bodyWeight = Mathf::Clamp01(bodyWeight);
  l.headWeight = Mathf::Clamp01(headWeight);
  l.eyesWeight = Mathf::Clamp01(eyesWeight);
  l.clampWeight = Mathf::Clamp01(clampWeight);
}
const IKGoalState& Animator::GetIKGoal(int layer, AvatarIKGoal goal) const {
  if (layer < 0 || layer >= layerCount()) return noLayerIK_.goals[Index(goal)];
  return layers_[static_cast<size_t>(layer)].ik.goals[Index(goal)];
}
const LookAtState& Animator::GetLookAt(int layer) const {
  if (layer < 0 || layer >= layerCount()) return noLayerIK_.lookAt;
  return layers_[static_cast<size_t>(layer)].ik.lookAt;
}

void Animator::RunIKPasses() {
  uint64_t gen = generation_;
  for (int i = 0; i < layerCount(); ++i) {
    if (!layers_[static_cast<size_t>(i)].def->ikPass) continue;
    // Goals are set anew by every pass: weights not set in it mean no IK.
    LayerIK& ik = layers_[static_cast<size_t>(i)].ik;
    for (auto& g : ik.goals) g.positionWeight = g.rotationWeight = 0.0f;
    ik.lookAt.weight = 0.0f;
    // Repeated for each pass because receivers of the previous one may have added or removed
    // components. The loop below needs ikSeen_ to match the component list index by index.
    RefreshIKReceivers();
    // Collected before the first call, as a receiver may change the component list while it runs.
    // One that has gone by its turn is skipped.
    std::vector<std::pair<Ptr<Component>, IAnimatorIKReceiver*>> receivers;
    const auto& comps = gameObject()->components();
    for (size_t k = 0; k < comps.size(); ++k)
      if (ikSeen_[k].receiver && comps[k]->IsAlive()) receivers.emplace_back(comps[k].get(), ikSeen_[k].receiver);
    ikLayer_ = i;
    for (auto& [c, r] : receivers) {
      if (!c) continue;
      r->OnAnimatorIK(i);
      if (gen != generation_) return;
    }
    ikLayer_ = 0;
  }
}

// Casts the components again only when the list has changed. The instance id is compared along
// with the pointer, since a new component can be created at the address of a destroyed one.
// Components that are not receivers get an entry too, with a null receiver, to keep the indexes in
// line.
void Animator::RefreshIKReceivers() {
  const auto& comps = gameObject()->components();
  bool same = ikSeen_.size() == comps.size();
  for (size_t k = 0; same && k < comps.size(); ++k)
    same = ikSeen_[k].component == comps[k].get() && ikSeen_[k].instanceId == comps[k]->GetInstanceID();
  if (same) return;
  ikSeen_.clear();
  for (const auto& c : comps) ikSeen_.push_back({c.get(), c->GetInstanceID(), dynamic_cast<IAnimatorIKReceiver*>(c.get())});
}

// ---- Time ----

void Animator::FireEvent(std::string stateName, AnimationEvent e) {
  std::vector<Ptr<Component>> receivers;
  for (auto& c : gameObject()->components())
    if (c->IsAlive() && dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
  bool handled = false;
  // The call stands before "|| handled" so that it is not short-circuited: all collected receivers
  // still present get the event, even after one has handled it.
  for (auto& r : receivers)
    if (r) handled = dynamic_cast<IAnimationEventReceiver*>(r.get())->OnAnimationEvent(e) || handled;
  if (!handled)
    Log::Error("AnimationEvent '" + e.functionName + "' on animation '" + stateName + "' has no receiver! Are you missing a component?", this);
}

// Moves one playback by dt, already scaled by the speeds, and only collects what fell due.
// StepAnimation fires the list afterwards, so no callback runs while the playback is being
// changed.
void Animator::AdvancePlayback(int layer, Playback& p, double dt, std::vector<Due>& due) {
  if (!p.state) return;
  const AnimatorState& s = *p.state;
  const double length = s.length;
  const double prev = p.time;
  const bool fresh = p.fresh;
  p.fresh = false;
  p.prevTime = prev;
  double cur = prev + dt;
  // Backward play wraps in a looping state: with a length of 2, a time of -0.5 becomes 1.5. Other
  // states stop at 0.
  if (cur < 0.0) cur = s.loop && length > 0.0 ? std::fmod(cur, length) + length : 0.0;
  p.time = cur;
  if (dt <= 0.0) return;  // events and completions only run forwards

  // The window leaves out the previous time and includes the new one, so an event exactly on the
  // border between two steps fires once.
  auto passes = [&](double t) { return (t > prev || (fresh && t >= prev)) && t <= cur; };
  std::vector<const AnimationEvent*> sorted;
  for (const auto& e : s.events) sorted.push_back(&e);
  std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->time < b->time; });
  if (s.loop && length > 0.0) {
    // Tries the events in each loop the step touches. With length 2 and a step from 1.5 to 4.5, k
    // runs from 0 to 2; an event at 0.5 gives 0.5, 2.5 and 4.5, and the window keeps the last two.
    double k0 = std::floor(prev / length);
    double k1 = std::min(std::floor(cur / length), k0 + kMaxLoopsPerStep);
    for (double k = k0; k <= k1; k += 1.0)
      for (const AnimationEvent* e : sorted) {
        double t = k * length + std::clamp(static_cast<double>(e->time), 0.0, length);
        if (passes(t)) due.push_back({Due::Event, layer, &s, e});
      }
    // However many loops the step crossed, one completion is reported, after the step's events.
    if (std::floor(cur / length) > std::floor(prev / length)) due.push_back({Due::Completion, layer, &s, nullptr});
  } else {
    for (const AnimationEvent* e : sorted)
      if (passes(e->time)) due.push_back({Due::Event, layer, &s, e});
    // The time runs on past the length, so the flag is what keeps this to one completion per
    // entry. A looping state without length also comes here and completes on its first forward
    // step.
    if (!p.completed && cur >= length) {
      p.completed = true;
      due.push_back({Due::Completion, layer, &s, nullptr});
    }
  }
}

// All conditions must hold, and an empty list holds. An unknown parameter fails, and so does a
// mode its type does not support, such as Equals on a Float.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  for (const auto& c : t.conditions) {
    const Param* p = FindParam(Engine::StringToHash(c.parameter));
    if (!p) return false;
    bool ok = false;
    switch (p->type) {
      case AnimatorControllerParameterType::Float:
        ok = (c.mode == AnimatorConditionMode::Greater && p->f > c.threshold) || (c.mode == AnimatorConditionMode::Less && p->f < c.threshold);
        break;
      case AnimatorControllerParameterType::Int: {
        float v = static_cast<float>(p->i);
        ok = (c.mode == AnimatorConditionMode::Greater && v > c.threshold) || (c.mode == AnimatorConditionMode::Less && v < c.threshold) ||
             (c.mode == AnimatorConditionMode::Equals && v == c.threshold) ||
             (c.mode == AnimatorConditionMode::NotEqual && v != c.threshold);
        break;
      }
      case AnimatorControllerParameterType::Bool:
      case AnimatorControllerParameterType::Trigger:
        ok = (c.mode == AnimatorConditionMode::If && p->b) || (c.mode == AnimatorConditionMode::IfNot && !p->b);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// For a state that does not loop, or an exit time of 1 or more, this stays true once the time is
// reached. In a loop with exit time 0.75, a step from 1.6 to 1.8 gives floor(1.05) > floor(0.85)
// and passes; the next step, to 1.9, does not. It relies on the prevTime that AdvancePlayback set
// in this step.
bool Animator::ExitTimeReached(const AnimatorStateTransition& t, const Playback& p) const {
  double length = p.state->length;
  if (length <= 0.0) return true;
  double prevN = p.prevTime / length, curN = p.time / length;
  if (!p.state->loop || t.exitTime >= 1.0f) return curN >= t.exitTime;
  // A looping state offers its exit time once per cycle.
  return std::floor(curN - t.exitTime) > std::floor(prevN - t.exitTime) || curN == t.exitTime;
}

// Takes at most one transition, the first that qualifies, trying the any-state ones before the
// state's own. The order in the controller is therefore the priority.
bool Animator::TryTransitions(int layer) {
  auto li = static_cast<size_t>(layer);
  const AnimatorState* cur = layers_[li].current.state;
  if (!cur) return false;
  auto findByName = [&](const std::string& name) -> const AnimatorState* {
    for (const auto& s : layers_[li].def->states)
      if (s.name == name) return &s;
    return nullptr;
  };
  auto attempt = [&](const AnimatorStateTransition& t, bool anyState) -> bool {
    const AnimatorState* dest = findByName(t.destinationState);
    if (!dest) return false;
    if (anyState && !t.canTransitionToSelf && dest == cur) return false;
    // Without this check a transition with no conditions and no exit time would be taken at the
    // first chance.
    if (t.conditions.empty() && !t.hasExitTime) return false;
    if (t.hasExitTime && !ExitTimeReached(t, layers_[li].current)) return false;
    if (!ConditionsHold(t)) return false;
    // Triggers are used up only once the transition is certain, so a failed attempt leaves them
    // set. It happens before the switch, so a trigger set again by a listener survives. Layers
    // later in the same step no longer see a trigger used here.
    for (const auto& c : t.conditions) {
      Param* p = FindParam(Engine::StringToHash(c.parameter));
      if (p && p->type == AnimatorControllerParameterType::Trigger) p->b = false;
    }
    double duration = t.hasFixedDuration ? t.duration : static_cast<double>(t.duration) * cur->length;
    double offset = std::max(0.0, static_cast<double>(t.offset) * dest->length);
    if (duration > 0.0) {
      StartCrossFade(layer, dest, duration, offset);
    } else {
      Enter(layer, dest, offset);
    }
    return true;
  };
  for (const auto& t : layers_[li].def->anyStateTransitions)
    if (attempt(t, true)) return true;
  for (const auto& t : cur->transitions)
    if (attempt(t, false)) return true;
  return false;
}

void Animator::StepAnimation(float deltaTime) {
  if (!controller_) return;
  const uint64_t gen = generation_;
  const double d = static_cast<double>(deltaTime) * speed_;
  for (size_t i = 0; i < layers_.size(); ++i) {
    int layer = static_cast<int>(i);
    std::vector<Due> due;
    {
      Layer& l = layers_[i];
      if (l.current.state) AdvancePlayback(layer, l.current, d * StateSpeed(*l.current.state), due);
      if (l.inTransition && l.next.state) AdvancePlayback(layer, l.next, d * StateSpeed(*l.next.state), due);
    }
    for (const Due& x : due) {
      if (x.kind == Due::Event) {
        FireEvent(x.state->name, *x.event);
      } else {
        // Report the state as it stands now (it may be the current or the incoming one).
        const Layer& l = layers_[i];
        const Playback& pb = (l.inTransition && l.next.state == x.state) ? l.next : l.current;
        AnimatorStateInfo info = pb.state == x.state ? Info(layer, pb) : AnimatorStateInfo{};
        // An earlier callback may have moved the layer to another state. The name and short hash
        // are then filled in from the completed state, which is enough to find waiters registered
        // by its plain name.
        if (info.name.empty()) {
          info.name = x.state->name;
          info.shortNameHash = Engine::StringToHash(x.state->name);
        }
        OnStateCompleted.Invoke(layer, info);
        if (gen != generation_) return;
        // Waiters are called once. They are taken out of the list before any of them runs, so a
        // callback can register a new wait without disturbing this loop or being called in the
        // same round.
        std::vector<std::function<void()>> ready;
        for (auto it = waiters_.begin(); it != waiters_.end();) {
          if (it->layer == layer && (it->stateHash == info.shortNameHash || it->stateHash == info.fullPathHash)) {
            ready.push_back(std::move(it->callback));
            it = waiters_.erase(it);
          } else {
            ++it;
          }
        }
        for (auto& cb : ready)
          if (cb) cb();
      }
      if (gen != generation_) return;
    }
    Layer& l = layers_[i];
    if (l.inTransition) {
      // The absolute value lets a fade move forward when the animator plays backwards. The
      // animator's speed counts here but the states' own speeds do not; at speed 0 the fade stands
      // still.
      l.transitionElapsed += std::fabs(d);
      if (l.transitionElapsed >= l.transitionDuration) {
        AnimatorStateInfo old = Info(layer, l.current);
        l.current = l.next;
        l.next = Playback{};
        l.inTransition = false;
        l.transitionElapsed = l.transitionDuration = 0.0;
        OnStateExited.Invoke(layer, old);
        if (gen != generation_) return;
      }
    }
    if (!layers_[i].inTransition) TryTransitions(layer);
    if (gen != generation_) return;
  }
  RunIKPasses();
}

// Waits for the next completion of the state, given by its name or as "Layer.State". The name is
// not checked, so one that matches nothing simply keeps waiting, and so does a state that is left
// before it completes.
void Animator::CallWhenStateCompletes(int layer, std::string_view stateName, std::function<void()> callback) {
  waiters_.push_back({layer, Engine::StringToHash(stateName), std::move(callback)});
}

Completion Animator::WhenStateCompletes(int layer, std::string_view stateName) {
  Completion done;
  CallWhenStateCompletes(layer, stateName, [done] { done.Complete(); });
  return done;
}

void Animator::OnEnable() {
  // Enabling again starts over from the default states and parameters unless
  // keepAnimatorStateOnDisable is set. The first enable does not rebind, so values set before it
  // are kept.
  if (wasDisabled_ && !keepAnimatorStateOnDisable) Rebind();
  wasDisabled_ = false;
  gameObject()->world().System<AnimationSystem>().Register(this);
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  gameObject()->world().System<AnimationSystem>().Unregister(this);
}

// ---- AnimationSystem ----

void AnimationSystem::Register(Animator* animator) {
  // Removing it first keeps an animator from being listed, and stepped, twice. Unregister also
  // sweeps out entries whose animator is gone.
  Unregister(animator);
  animators_.emplace_back(animator);
}

void AnimationSystem::Unregister(Animator* animator) {
  std::erase_if(animators_, [animator](const Ptr<Animator>& p) { return !p || p.get() == animator; });
}

void AnimationSystem::OnUpdate() {
  const TimeState& t = world().time();
  // Works on a copy because a step can enable or disable animators and so change the list. One
  // disabled before its turn is skipped by the check below; one newly registered is first stepped
  // in the next update.
  auto snapshot = animators_;
  for (auto& a : snapshot) {
    Animator* animator = a.get();
    if (!animator || !animator->enabledInWorld()) continue;
    float dt = animator->updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime;
    // An exception ends this animator's step, including its IK passes, while the others still run.
    // Its own handler may have destroyed it, so it is named in the log only if it is still alive.
    try {
      animator->StepAnimation(dt);
    } catch (const std::exception& ex) {
      Log::Exception(ex.what(), {}, animator->IsAlive() ? animator : nullptr);
    } catch (...) {
      Log::Exception("Unknown exception", {}, animator->IsAlive() ? animator : nullptr);
    }
  }
}

}  // namespace Engine
