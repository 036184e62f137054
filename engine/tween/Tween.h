#pragma once
// Handles to tweens and sequences. A handle stays safe to use after its tween has ended: every
// control then does nothing and every query reports an inactive tween. Setters chain:
//   DOMove(transform, target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// A single tween starts playing when created (it first advances on the next frame); a sequence is
// built paused and runs when Play is called. Elements added to a sequence are driven by it: their
// own delay moves their insertion point, their controls are refused.
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

namespace Engine::Tweening {

template <class Self>
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  // ---- Settings
  // Unset means the default ease (OutQuad).
  Self& SetEase(Ease e) { return SetEase(e, kDefaultOvershoot, kDefaultPeriod); }
  // Back: overshoot. Flash: number of flashes. Elastic: amplitude.
  Self& SetEase(Ease e, float overshoot) { return SetEase(e, overshoot, kDefaultPeriod); }
  Self& SetEase(Ease e, float amplitude, float period) {
    if (core_) {
      core_->ease = e;
      core_->overshoot = amplitude;
      core_->period = period;
      core_->SetCustomEase(nullptr);
    }
    return self();
  }
  // An authored curve: sampled at elapsed / duration stretched to its last key's time.
  Self& SetEase(const AnimationCurve& curve) { return SetEase(CurveEase(curve)); }
  Self& SetEase(std::shared_ptr<const AnimationCurve> curve) { return SetEase(CurveEase(std::move(curve))); }
  Self& SetEase(EaseFunction f) {
    if (core_) core_->SetCustomEase(std::move(f));
    return self();
  }
  // Read when the tween first advances; ignored once it has started.
  Self& SetDelay(float seconds) {
    if (core_ && !core_->startupDone && !core_->parent) {
      core_->delay = seconds > 0.0f ? seconds : 0.0f;
      core_->delayComplete = false;
      core_->elapsedDelay = 0.0f;
    }
    return self();
  }
  // -1 for endless; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    if (!core_) return self();
    if (core_->parent || core_->startupDone) {
      TweenLogWarning("Loops cannot change once a tween has started or is nested");
      return self();
    }
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = type;
    return self();
  }
  Self& SetAutoKill(bool autoKill = true) {
    if (core_) core_->autoKill = autoKill;
    return self();
  }
  // The end value is an offset from the start value read when the tween starts.
  Self& SetRelative(bool relative = true) {
    if (core_ && !core_->startupDone) core_->relative = relative;
    return self();
  }
  // The duration given at creation is a speed (units per second); the duration follows from the distance.
  Self& SetSpeedBased(bool speedBased = true) {
    if (core_ && !core_->startupDone && !core_->parent) core_->speedBased = speedBased;
    return self();
  }
  Self& SetUpdate(UpdateType type) {
    if (core_) core_->SetUpdateType(type);
    return self();
  }
  // true: real time, unaffected by the game's time scale.
  Self& SetUpdate(bool isIndependentUpdate) {
    if (core_) core_->unscaled = isIndependentUpdate;
    return self();
  }
  Self& SetUpdate(UpdateType type, bool isIndependentUpdate) {
    SetUpdate(type);
    return SetUpdate(isIndependentUpdate);
  }
  // Groups the tween for the manager's per-target operations.
  Self& SetTarget(const void* target) {
    if (core_) core_->target = target;
    return self();
  }
  // Ties the tween to an object: once the object is destroyed the tween dies without any callback.
  Self& SetLink(const Object& object) {
    if (core_) {
      core_->guards.push_back(object.lifetime());
      core_->SetLink(object.GetInstanceID());
    }
    return self();
  }
  // Also stops the tween silently when `object` is destroyed, without tying it for KillLinked.
  Self& AddGuard(const Object& object) {
    if (core_) core_->guards.push_back(object.lifetime());
    return self();
  }
  // May change while the tween runs; takes effect from the next update.
  Self& SetTimeScale(float scale) {
    if (core_) core_->timeScale = scale;
    return self();
  }
  // Plays from the given end value back to the present value (which is set at once).
  Self& From(bool isRelative = false) {
    if (core_ && core_->kind == TweenCore::Kind::Tweener && !core_->startupDone)
      static_cast<TweenerCore*>(core_.get())->SetFrom(isRelative);
    return self();
  }

  // Path tweens only: face the point `lookAhead` (share of the path) further along.
  Self& SetLookAt(float lookAhead) {
    SetPathLookAhead(core_.get(), lookAhead);
    return self();
  }

  // ---- Callbacks (an empty function clears)
  Self& OnStart(TweenCallback cb) { return Set(TweenCore::Callback::Start, std::move(cb)); }
  Self& OnPlay(TweenCallback cb) { return Set(TweenCore::Callback::Play, std::move(cb)); }
  Self& OnPause(TweenCallback cb) { return Set(TweenCore::Callback::Pause, std::move(cb)); }
  Self& OnUpdate(TweenCallback cb) { return Set(TweenCore::Callback::Update, std::move(cb)); }
  Self& OnStepComplete(TweenCallback cb) { return Set(TweenCore::Callback::StepComplete, std::move(cb)); }
  Self& OnComplete(TweenCallback cb) { return Set(TweenCore::Callback::Complete, std::move(cb)); }
  Self& OnKill(TweenCallback cb) { return Set(TweenCore::Callback::Kill, std::move(cb)); }
  Self& OnRewind(TweenCallback cb) { return Set(TweenCore::Callback::Rewind, std::move(cb)); }

  // ---- Controls (no effect on an ended tween or on one nested in a sequence)
  void Play() {
    if (Controllable()) core_->Play();
  }
  void Pause() {
    if (Controllable()) core_->Pause();
  }
  void TogglePause() {
    if (!Controllable()) return;
    if (core_->isPlaying) core_->Pause();
    else core_->Play();
  }
  void Restart(bool includeDelay = true, float changeDelayTo = -1.0f) {
    if (Controllable()) core_->Restart(includeDelay, changeDelayTo);
  }
  void Rewind(bool includeDelay = true) {
    if (Controllable()) core_->Rewind(includeDelay);
  }
  void PlayBackwards() {
    if (!Controllable()) return;
    core_->isBackwards = true;
    core_->Play();
  }
  void PlayForward() {
    if (!Controllable()) return;
    core_->isBackwards = false;
    core_->Play();
  }
  // Moves to a position on the whole timeline (loops included; past the end means the end).
  void Goto(float to, bool andPlay = false) {
    if (Controllable()) core_->Goto(to, andPlay);
  }
  // Jumps to the end state (whatever the direction) and runs the completion; nothing for endless loops.
  void Complete(bool withCallbacks = true) {
    if (Controllable()) core_->Complete(withCallbacks);
  }
  // Without `complete`, no completion step runs; OnKill runs either way.
  void Kill(bool complete = false) {
    if (Controllable()) core_->Kill(complete);
  }
  // Reads the start values now instead of at the first update.
  void ForceInit() {
    if (Controllable() && !core_->startupDone) core_->GotoFull(0.0, true);
  }

  // ---- Queries
  // False once killed, or once an object it is tied to has been destroyed.
  bool IsActive() const { return core_ && core_->active && core_->GuardsAlive(); }
  bool IsPlaying() const { return IsActive() && core_->isPlaying; }
  bool IsComplete() const { return IsActive() && core_->isComplete; }
  bool IsBackwards() const { return IsActive() && core_->isBackwards; }
  bool IsInitialized() const { return IsActive() && core_->startupDone; }
  // Killed, or complete: what a routine waiting for the tween waits for.
  bool IsDone() const { return !IsActive() || core_->isComplete; }
  float Duration(bool includeLoops = true) const {
    if (!IsActive()) return 0.0f;
    return includeLoops ? static_cast<float>(core_->FullDuration()) : core_->duration;
  }
  float Elapsed(bool includeLoops = true) const {
    if (!IsActive()) return 0.0f;
    if (includeLoops) return static_cast<float>(core_->fullPos);
    if (core_->duration <= 0.0f) return 0.0f;
    if (core_->isComplete) return core_->duration;
    double d = static_cast<double>(core_->duration);
    return static_cast<float>(core_->fullPos - std::floor(core_->fullPos / d) * d);
  }
  // Share of the way done, 0..1; with loops, of all loops together.
  float ElapsedPercentage(bool includeLoops = true) const {
    if (!IsActive()) return 0.0f;
    if (core_->isComplete) return 1.0f;
    float total = Duration(includeLoops);
    if (!(total > 0.0f) || std::isinf(total)) return 0.0f;  // not started, or endless
    return Elapsed(includeLoops) / total;
  }
  int CompletedLoops() const { return IsActive() ? core_->CompletedLoops() : 0; }
  int Loops() const { return IsActive() ? core_->loops : 0; }
  float Delay() const { return IsActive() ? core_->delay : 0.0f; }
  float ElapsedDelay() const { return IsActive() ? core_->elapsedDelay : 0.0f; }
  float TimeScale() const { return IsActive() ? core_->timeScale : 1.0f; }
  const void* Target() const { return core_ ? core_->target : nullptr; }
  bool IsNested() const { return core_ && core_->parent; }

  // Done when the tween completes or dies; `co_await tween` waits for the same.
  Completion WaitForCompletion() const { return IsActive() ? core_->WaitForCompletion() : Completion::Done(); }

  const std::shared_ptr<TweenCore>& core() const { return core_; }
  friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.core_ == b.core_; }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  Self& Set(TweenCore::Callback which, TweenCallback cb) {
    if (core_) core_->SetCallback(which, std::move(cb));
    return self();
  }
  bool Controllable() const {
    if (!core_ || !core_->active) return false;
    if (!core_->GuardsAlive()) {
      core_->KillSilently();  // its object is gone: it dies without callbacks
      return false;
    }
    if (core_->parent) {
      TweenLogWarning("A tween nested in a sequence is controlled by its sequence");
      return false;
    }
    return true;
  }

  std::shared_ptr<TweenCore> core_;
};

class Tween : public TweenHandle<Tween> {
 public:
  using TweenHandle<Tween>::TweenHandle;
  Tween() = default;
  template <class S>
  Tween(const TweenHandle<S>& other) : TweenHandle<Tween>(other.core()) {}  // NOLINT(google-explicit-constructor)
};

class Sequence : public TweenHandle<Sequence> {
 public:
  using TweenHandle<Sequence>::TweenHandle;
  Sequence() = default;

  // At the current end of the sequence (plus the tween's own delay).
  Sequence& Append(const Tween& tween) { return Do([&](SequenceCore& s) { s.Append(tween.core()); }); }
  // At the start of the last element added (plus the tween's own delay).
  Sequence& Join(const Tween& tween) { return Do([&](SequenceCore& s) { s.Join(tween.core()); }); }
  // At the start; everything else moves later by the tween's length.
  Sequence& Prepend(const Tween& tween) { return Do([&](SequenceCore& s) { s.Prepend(tween.core()); }); }
  // At an absolute time (plus the tween's own delay).
  Sequence& Insert(float atPosition, const Tween& tween) {
    return Do([&](SequenceCore& s) { s.Insert(atPosition, tween.core(), true); });
  }
  Sequence& AppendInterval(float interval) { return Do([&](SequenceCore& s) { s.AppendInterval(interval); }); }
  Sequence& PrependInterval(float interval) { return Do([&](SequenceCore& s) { s.PrependInterval(interval); }); }
  Sequence& AppendCallback(TweenCallback cb) {
    return Do([&](SequenceCore& s) { s.InsertCallback(s.duration, std::move(cb)); });
  }
  Sequence& PrependCallback(TweenCallback cb) { return InsertCallback(0.0f, std::move(cb)); }
  Sequence& InsertCallback(float atPosition, TweenCallback cb) {
    return Do([&](SequenceCore& s) { s.InsertCallback(atPosition, std::move(cb)); });
  }
  // Runs when the last added element starts.
  Sequence& JoinCallback(TweenCallback cb) {
    return Do([&](SequenceCore& s) { s.InsertCallback(s.LastInsertTime(), std::move(cb)); });
  }

 private:
  template <class F>
  Sequence& Do(F f) {
    if (core_ && core_->kind == TweenCore::Kind::Sequence) f(static_cast<SequenceCore&>(*core_));
    else TweenLogWarning("Not a sequence, or no longer alive");
    return *this;
  }
};

template <class S>
CompletionAwaiter operator co_await(const TweenHandle<S>& tween) {
  return CompletionAwaiter{tween.WaitForCompletion()};
}

}  // namespace Engine::Tweening
