#pragma once
// The tween engine's internal objects: the time model shared by every tween (delay, loops,
// direction, completion), sequences that drive nested tweens on one timeline, and the value
// tweeners. User code holds Tween / Sequence handles (Tween.h); the manager (TweenManager.h)
// owns the running objects.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine::Tweening {

// Numbering matches authored data.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
// Which frame phase advances a tween: Normal after the Update routines, Late after LateUpdate,
// Fixed at every physics step, Manual only by explicit manager calls.
enum class UpdateType { Normal = 0, Late = 1, Fixed = 2, Manual = 3 };

class TweenManager;
class SequenceCore;

using TweenCallback = std::function<void()>;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  enum class Kind { Tweener, Sequence, Callback };

  explicit TweenCore(Kind kind);
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Hot state first: the frame step reads these for every running tween.
  const Kind kind;
  bool active = true;  // false once killed
  bool isPlaying = true;
  bool isBackwards = false;
  bool isComplete = false;
  bool startupDone = false;
  bool startFired = false;
  bool delayComplete = false;
  bool playFired = false;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  bool speedBased = false;

 protected:
  UpdateType updateType_ = UpdateType::Normal;
  // Which of the manager's entries for this tween is current (see TweenManager::Entry).
  std::uint32_t listGen_ = 0;
  // Callbacks, authored eases and awaited completion, for the tweens that have any (defined below).
  struct Extras;
  std::unique_ptr<Extras> extras_;

 public:
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  int loops = 1;  // -1: endless
  float duration = 0.0f;
  float delay = 0.0f;
  float elapsedDelay = 0.0f;
  float timeScale = 1.0f;
  float overshoot = kDefaultOvershoot;
  float period = kDefaultPeriod;
  double fullPos = 0.0;  // position on the whole timeline, loops included
  std::int64_t createdFrame = 0;
  TweenManager* manager = nullptr;
  SequenceCore* parent = nullptr;  // set while nested in a sequence
  // Dies without callbacks once any guard's object is destroyed (the target's owner, a link).
  std::vector<std::shared_ptr<Lifetime>> guards;

  // The loop the playhead was last found in, with a margin inside its ends: a step that stays
  // there needs no division (the answer is the one the division gives).
  mutable double loopCacheLo_ = 1.0;
  mutable double loopCacheHi_ = 0.0;
  mutable double loopCacheStart_ = 0.0;
  mutable float loopCacheDuration_ = 0.0f;
  mutable int loopCacheIndex_ = 0;

  // Read only by the manager's per-target and per-link operations.
  const void* target = nullptr;
  int linkId = 0;  // instance id of the linked object, 0 for none; set through SetLink

  // Ties the tween to the object with this instance id for TweenManager::KillLinked.
  void SetLink(int instanceId);

  UpdateType updateType() const { return updateType_; }
  // Moves the tween to another phase's list at once (it keeps its place among that phase's tweens).
  void SetUpdateType(UpdateType type);

  enum class Callback { Start, Play, Pause, Update, StepComplete, Complete, Kill, Rewind };
  // An empty function clears. A callback replaced while it runs finishes its run first.
  void SetCallback(Callback which, TweenCallback cb);
  bool HasCallback(Callback which) const;
  // Replaces the ease formula with an authored function; an empty one goes back to the ease.
  void SetCustomEase(EaseFunction f);
  bool hasCustomEase() const { return extras_ && extras_->customEase; }

  // Done when the tween completes or dies, whichever comes first (what a routine awaits).
  Completion WaitForCompletion();

  double FullDuration() const;
  int CompletedLoops() const;
  bool GuardsAlive() const;
  float EaseValue(float elapsed, float dur) const;

  // A frame step (already scaled); moves the playhead and runs callbacks.
  void Advance(float dt);
  // What the manager calls: Advance, or the same step done directly by a tweener that is simply
  // running (started, no callbacks, no guards, staying inside its present loop).
  virtual void Step(float dt) { Advance(dt); }
  // Moves the playhead to a timeline position. `silent` runs no callback at all.
  void GotoFull(double to, bool silent);

  // Controls (top-level tweens; the handle refuses them on nested ones).
  void Play();
  void Pause();
  void Complete(bool withCallbacks);
  void Kill(bool complete);
  // Dies at once: no completion, no OnKill.
  void KillSilently();
  void Restart(bool includeDelay, float changeDelayTo);
  void Rewind(bool includeDelay);
  void Goto(float to, bool andPlay);

 protected:
  // Reads start values; false when the target is gone (the tween then dies silently).
  virtual bool Startup() { return true; }
  // Puts the target where the timeline position `to` says (coming from `from`).
  virtual void ApplyRange(double from, double to, bool silent) = 0;

  void LoopCoords(double pos, int& loop, float& inLoop) const;
  // The rest of GotoFull after the value is set (callbacks, completion), and of Advance after it.
  void FinishGoto(double from, double to, double full, bool silent);
  void FinishAdvance();
  // Both, for a step that set its value directly.
  void FinishStep(double from, double to, double full);
  // A setter threw: logged, and the tween dies silently.
  void SetFailed(const char* what);
  // A running tween with nothing to call back, check or start.
  bool SimplyRunning() const {
    return active && isPlaying && playFired && delayComplete && startFired && startupDone && !isBackwards &&
           !isComplete && !extras_ && guards.empty();
  }
  // Whether the playhead position `to` is inside the loop LoopCoords found last (so the cached
  // loop answers for it, before the tween's end).
  bool InCachedLoop(double to) const {
    return duration > 0.0f && duration == loopCacheDuration_ && to >= loopCacheLo_ && to < loopCacheHi_;
  }
  // EaseValue without an authored ease, for a positive duration.
  float BuiltInEase(float elapsed) const {
    if (ease == Ease::Unset || ease == Ease::OutQuad) {
      float t = Mathf::Clamp01(elapsed / duration);
      return -t * (t - 2.0f);
    }
    return EaseValue(elapsed, duration);
  }
  // Runs a callback, logging instead of letting an exception escape.
  void Invoke(Callback which);
  void InvokeFunction(const TweenCallback& cb);
  bool EnsureStartup();
  // Ends a top-level tween that reached its end: autoKill or pause.
  void FinishIfDone(bool silent);
  void NotifyDone();

  // Allocated for the tweens that have one: most tweens have none, and leaving them out keeps the
  // running state of many tweens close together.
  struct Extras {
    // Boxed, so a callback that replaces itself keeps running from where it is stored.
    std::unique_ptr<TweenCallback> callbacks[8];
    EaseFunction customEase;
    // Functions replaced while a callback ran; released once no callback of this tween runs.
    std::vector<std::unique_ptr<TweenCallback>> retired;
    int running = 0;
    std::optional<Completion> completion;
  };
  Extras& extras();

  // The manager's bookkeeping: creation order, and whether a compaction took this nested tween
  // off the manager's lists.
  std::uint64_t seq_ = 0;
  bool unlisted_ = false;

  friend class SequenceCore;
  friend class TweenManager;
};

// A tween that only waits: delayed calls and intervals.
class IdleCore final : public TweenCore {
 public:
  IdleCore() : TweenCore(Kind::Tweener) {}

 protected:
  void ApplyRange(double, double, bool) override {}
};

// Value tweens: the subclass turns progress into a value and writes it.
class TweenerCore : public TweenCore {
 public:
  TweenerCore() : TweenCore(Kind::Tweener) {}
  // For speed-based tweens: the distance the tween covers, read after start values are known.
  virtual float Distance() const { return 0.0f; }
  // Swaps start and end on the target right away (From tweens).
  virtual void SetFrom(bool /*relative*/) {}
  bool isFrom = false;

 protected:
  bool Startup() override;
  virtual bool ReadStart() = 0;
  // Progress e (eased, may leave 0..1) and whole loops added by Incremental looping.
  virtual void Set(float e, int increments) = 0;
  void ApplyRange(double from, double to, bool silent) override;
  // What ApplyRange hands to Set for the timeline position `to`.
  void Progress(double to, float& e, int& increments) const;
};

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  struct Item {
    std::shared_ptr<TweenCore> tween;
    double start = 0.0;
    double end = 0.0;
    TweenCallback callback;  // for callback items (tween empty)
    bool callbackDone = false;
    int order = 0;
  };

  // Building; false (with a log line) when the sequence can no longer change or the tween is unusable.
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween, bool setLastInsert);
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool Prepend(const std::shared_ptr<TweenCore>& tween);
  bool InsertCallback(double at, TweenCallback cb);
  bool AppendInterval(float interval);
  bool PrependInterval(float interval);
  bool CanChange() const;
  double LastInsertTime() const { return lastInsert_; }
  void KillChildren();
  bool Contains(const TweenCore* t) const;
  const std::vector<Item>& items() const { return items_; }

 protected:
  bool Startup() override;
  void ApplyRange(double from, double to, bool silent) override;

 private:
  float Local(int loop, float inLoop) const;
  void Drive(float to, bool silent);
  void ShiftAll(double by);

  std::vector<Item> items_;  // kept sorted by start time, then insertion order
  double lastInsert_ = 0.0;
  float local_ = 0.0f;
  int nextOrder_ = 0;
};

// Reports a misuse or a failure without stopping the game.
void TweenLogWarning(const std::string& text);

// Path tweens: face along the path, `lookAhead` (share of the path) further on; a negative value
// turns it off. No effect on other tweens.
void SetPathLookAhead(TweenCore* tween, float lookAhead);

}  // namespace Engine::Tweening
