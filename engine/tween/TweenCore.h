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

  const Kind kind;
  TweenManager* manager = nullptr;
  SequenceCore* parent = nullptr;  // set while nested in a sequence

  // Settings.
  float duration = 0.0f;
  float delay = 0.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  float overshoot = kDefaultOvershoot;
  float period = kDefaultPeriod;
  EaseFunction customEase;
  float timeScale = 1.0f;
  bool unscaled = false;
  UpdateType updateType = UpdateType::Normal;
  bool autoKill = true;
  bool relative = false;
  bool speedBased = false;
  const void* target = nullptr;
  // Dies without callbacks once any guard's object is destroyed (the target's owner, a link).
  std::vector<std::shared_ptr<Lifetime>> guards;
  int linkId = 0;  // instance id of the linked object, 0 for none

  TweenCallback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill, onRewind;

  // Done when the tween completes or dies, whichever comes first (what a routine awaits).
  Completion WaitForCompletion();

  // State.
  bool active = true;  // false once killed
  bool isPlaying = true;
  bool isBackwards = false;
  bool isComplete = false;
  bool startupDone = false;
  bool startFired = false;
  bool delayComplete = false;
  bool playFired = false;
  float elapsedDelay = 0.0f;
  double fullPos = 0.0;  // position on the whole timeline, loops included
  std::int64_t createdFrame = 0;

  double FullDuration() const;
  int CompletedLoops() const;
  bool GuardsAlive() const;
  float EaseValue(float elapsed, float dur) const;

  // A frame step (already scaled); moves the playhead and runs callbacks.
  void Advance(float dt);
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
  // Runs a callback, logging instead of letting an exception escape.
  void Invoke(const TweenCallback& cb) const;
  bool EnsureStartup();
  // Ends a top-level tween that reached its end: autoKill or pause.
  void FinishIfDone(bool silent);
  void NotifyDone();

  std::optional<Completion> completion_;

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
