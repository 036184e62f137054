#pragma once
// The animation state machine of a model. Headless it keeps what the game sets and reads: parameter
// values, the state playing on each layer and its time, cross-fades, layer weights and IK goals, and
// it fires clip events at their times. Animators advance once a frame after Update and routines (on
// scaled time unless set to unscaled); Play and CrossFade take effect at once.
//
// Order within one animator's update, per layer: advance the playing state(s) and fire the clip
// events passed, raise completions, then start the first transition whose conditions hold (any-state
// transitions first), then finish a cross-fade whose duration has passed. Then the IK pass.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
  std::string name;
  int shortNameHash = 0;
  int fullPathHash = 0;
  int tagHash = 0;
  // Time in units of the state's length; its whole part counts completed loops.
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;
  float speedMultiplier = 1.0f;
  bool loop = false;
  // "State" or "Layer.State".
  bool IsName(std::string_view n) const { return StringToHash(n) == shortNameHash || StringToHash(n) == fullPathHash; }
  bool IsTag(std::string_view t) const { return StringToHash(t) == tagHash; }
};

struct AnimatorTransitionInfo {
  float duration = 0.0f;
  // Elapsed share of the duration, 0..1.
  float normalizedTime = 0.0f;
};

struct IKGoalState {
  Vector3 position{0.0f};
  Quaternion rotation = Quat::identity;
  float positionWeight = 0.0f;
  float rotationWeight = 0.0f;
};

struct LookAtState {
  Vector3 position{0.0f};
  float weight = 0.0f;
  float bodyWeight = 0.0f;
  float headWeight = 1.0f;
  float eyesWeight = 0.0f;
  float clampWeight = 0.5f;
};

// Receives clip events by operation name; returns whether it has that operation.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

// Called once per frame for each layer with an IK pass, after the animation update; IK goals set
// during the call belong to that layer.
class IAnimatorIKReceiver {
 public:
  virtual ~IAnimatorIKReceiver() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

// A relay of clip events: named operations bound to handlers.
class AnimationEventRelay : public Behaviour, public IAnimationEventReceiver {
 public:
  void Bind(std::string functionName, std::function<void(const AnimationEvent&)> handler);
  void Bind(std::string functionName, std::function<void()> handler);
  bool OnAnimationEvent(const AnimationEvent& animationEvent) override;

 private:
  std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
};

class Animator : public Behaviour {
 public:
  Animator();
  ~Animator() override;

  static int StringToHash(std::string_view name) { return Engine::StringToHash(name); }

  // ---- Controller ----
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Resets every layer to its default state and every parameter to its default.
  void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
  bool isInitialized() const { return controller_ != nullptr; }
  void Rebind();

  // ---- Parameters ----
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  // Moves towards `value` with damping: a smoothed approach that takes about `dampTime` seconds.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  // Whether a trigger is set and not yet consumed.
  bool IsTriggerSet(int id) const;
  int parameterCount() const { return static_cast<int>(params_.size()); }
  bool HasParameter(int id) const { return FindParam(id) != nullptr; }

  // ---- States ----
  // A layer of -1 means the first layer holding the state. A normalised time of nullopt keeps a
  // state that is already playing, and starts another from 0.
  void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
  void Play(int stateNameHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
  void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = 0.0f);
  // Duration and offset as fractions of the destination state's length.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
  void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
  // Duration and offset in seconds.
  void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1, float fixedTimeOffset = 0.0f);
  void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1, float fixedTimeOffset = 0.0f);
  bool HasState(int layer, int stateHash) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The destination of a running cross-fade (a default info when none).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;

  // ---- Layers ----
  int layerCount() const { return static_cast<int>(layers_.size()); }
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // ---- Playback settings ----
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool applyRootMotion = false;
  // When false (the default), deactivating the animator forgets its state and parameters.
  bool keepAnimatorStateOnDisable = false;

  // ---- IK (goals of the layer whose IK pass runs, else of the base layer) ----
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return IKLayer().goals[Index(goal)].position; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return IKLayer().goals[Index(goal)].rotation; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return IKLayer().goals[Index(goal)].positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return IKLayer().goals[Index(goal)].rotationWeight; }
  void SetLookAtPosition(const Vector3& position);
  void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f, float clampWeight = 0.5f);
  // The IK state of a layer as the last pass left it.
  const IKGoalState& GetIKGoal(int layer, AvatarIKGoal goal) const;
  const LookAtState& GetLookAt(int layer) const;

  // ---- Notifications ----
  Event<int, AnimatorStateInfo> OnStateEntered;
  Event<int, AnimatorStateInfo> OnStateExited;
  // A state that does not loop reached its end (once per entry); a looping one finished a cycle.
  Event<int, AnimatorStateInfo> OnStateCompleted;
  // Runs `callback` once, the next time the named state completes on the layer.
  void CallWhenStateCompletes(int layer, std::string_view stateName, std::function<void()> callback);
  // The same as something a routine can await.
  Completion WhenStateCompletes(int layer, std::string_view stateName);

  // Advances by `deltaTime` seconds of animator time (the animation system calls it each frame).
  void StepAnimation(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Param {
    std::string name;
    int hash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float f = 0.0f;
    int i = 0;
    bool b = false;
    float velocity = 0.0f;
  };
  struct Playback {
    const AnimatorState* state = nullptr;
    double time = 0.0;       // seconds into the state, not wrapped
    double prevTime = 0.0;   // before the last advance
    bool fresh = true;       // events at the entry time still due
    bool completed = false;  // a non-looping state raised its completion
  };
  struct LayerIK {
    IKGoalState goals[4];
    LookAtState lookAt;
  };
  struct Layer {
    const AnimatorControllerLayer* def = nullptr;
    float weight = 0.0f;
    Playback current;
    Playback next;
    bool inTransition = false;
    double transitionDuration = 0.0;
    double transitionElapsed = 0.0;
    LayerIK ik;
  };
  struct Due {
    enum Kind { Event, Completion } kind;
    int layer;
    const AnimatorState* state;
    const AnimationEvent* event;
  };
  struct CompletionWaiter {
    int layer;
    int stateHash;
    std::function<void()> callback;
  };

  static size_t Index(AvatarIKGoal g) { return static_cast<size_t>(g) & 3u; }
  Param* FindParam(int id);
  const Param* FindParam(int id) const;
  Param* Require(int id, AnimatorControllerParameterType type, std::string_view nameForLog) const;
  bool WarnNoController() const;
  const AnimatorState* FindState(int layer, int hash) const;
  int ResolveLayer(int layer, int hash) const;
  AnimatorStateInfo Info(int layer, const Playback& p) const;
  float StateSpeed(const AnimatorState& s) const;
  void Enter(int layer, const AnimatorState* state, double time);
  void StartCrossFade(int layer, const AnimatorState* state, double durationSeconds, double offsetSeconds);
  void AdvancePlayback(int layer, Playback& p, double dt, std::vector<Due>& due);
  bool TryTransitions(int layer);
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  bool ExitTimeReached(const AnimatorStateTransition& t, const Playback& p) const;
  void FireEvent(std::string stateName, AnimationEvent e);
  void RunIKPasses();
  void RefreshIKReceivers();
  LayerIK& IKLayer();
  const LayerIK& IKLayer() const;
  void PlayResolved(int hash, int layer, std::optional<double> seconds, std::optional<float> normalized, std::string_view nameForLog);
  void CrossFadeResolved(int hash, int layer, double duration, bool durationNormalized, double offset, bool offsetNormalized,
                         std::string_view nameForLog);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Param> params_;
  std::unordered_map<int, size_t> paramIndex_;
  std::vector<Layer> layers_;
  std::vector<CompletionWaiter> waiters_;
  float speed_ = 1.0f;
  int ikLayer_ = 0;
  LayerIK noLayerIK_;
  // The game object's components as last seen (address and id) and which of them take IK passes,
  // so a frame only rescans the list when it changed.
  struct SeenComponent {
    const Component* component;
    int instanceId;
    IAnimatorIKReceiver* receiver;
  };
  std::vector<SeenComponent> ikSeen_;
  // Bumped by Rebind, so a step interrupted by a callback that rebinds stops touching old state.
  uint64_t generation_ = 0;
  bool wasDisabled_ = false;
  mutable bool warnedNoController_ = false;
  mutable std::set<std::string> warnedParams_;
};

// The body-inertia offset of a character's IK solver: a weight 0..1, stored.
class BodyInertiaIK : public Behaviour {
 public:
  float weight() const { return weight_; }
  void SetWeight(float w) { weight_ = Mathf::Clamp01(w); }

 private:
  float weight_ = 1.0f;
};

// Advances every enabled animator once a frame.
class AnimationSystem : public WorldSystem {
 public:
  void OnUpdate() override;
  void Register(Animator* animator);
  void Unregister(Animator* animator);

 private:
  std::vector<Ptr<Animator>> animators_;
};

}  // namespace Engine
