/*
 * Moves tweens and sequences along a timeline that counts all loops together. Advance adds frame
 * time once the delay is spent and calls GotoFull, which starts the tween on first use, clamps and
 * stores the position, passes the range to ApplyRange and settles completion in FinishGoto. A
 * tweener turns the position into an eased share, while a sequence turns it into local time and
 * calls GotoFull on its children. User callbacks run inside these calls and may kill or pause the
 * tween, so active is tested again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Tweening {

// Linear keeps a sequence's clock unwarped: Local then hands the time to the children as it is.
TweenCore::TweenCore(Kind k) : kind(k) {
  if (k == Kind::Sequence) {
    ease = Ease::Linear;
    isPlaying = false;
  }
}

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * static_cast<double>(std::max(loops, 1));
}

// Splits a timeline position into a loop index and a time within that loop. A position on a loop
// boundary belongs to the next loop, except at the very end: with duration 2 and 3 loops, 4 gives
// loop 2 at 0, while 6 gives loop 2 at 2.
void TweenCore::LoopCoords(double pos, int& loop, float& inLoop) const {
  if (duration > 0.0f && duration == loopCacheDuration_ && pos >= loopCacheLo_ && pos < loopCacheHi_) {
    loop = loopCacheIndex_;
    inLoop = Mathf::Clamp(static_cast<float>(pos - loopCacheStart_), 0.0f, duration);
    return;
  }
  // For endless loops the largest int is the cap, so the cast of l below cannot overflow.
  int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops, 1) - 1;
  if (duration <= 0.0f) {
    loop = loops < 0 ? 0 : lastLoop;
    inLoop = 0.0f;
    return;
  }
  if (loops >= 0 && pos >= FullDuration()) {
    loop = lastLoop;
    inLoop = duration;
    return;
  }
  double l = std::floor(pos / static_cast<double>(duration));
  const bool clamped = l > static_cast<double>(lastLoop) || l < 0.0;
  if (l > static_cast<double>(lastLoop)) l = static_cast<double>(lastLoop);
  if (l < 0.0) l = 0.0;
  loop = static_cast<int>(l);
  const double start = l * static_cast<double>(duration);
  inLoop = Mathf::Clamp(static_cast<float>(pos - start), 0.0f, duration);
  // A clamped index does not describe the interval around pos, so it must not be cached.
  if (clamped) return;
  // Positions this far inside the loop divide to the same whole number whatever the rounding.
  constexpr double kMargin = 1e-9;
  loopCacheDuration_ = duration;
  loopCacheIndex_ = loop;
  loopCacheStart_ = start;
  // With duration 2 and loop 1 the cached range runs from just above 2 to just below 4; positions
  // nearer the boundaries take the full division again. The first loop can begin at exactly 0.
  loopCacheLo_ = l > 0.0 ? start * (1.0 + kMargin) : 0.0;
  loopCacheHi_ = (l + 1.0) * static_cast<double>(duration) * (1.0 - kMargin);
}

int TweenCore::CompletedLoops() const {
  if (isComplete) return std::max(loops, 1);
  if (duration <= 0.0f) return 0;
  double l = std::floor(fullPos / static_cast<double>(duration));
  if (loops >= 0) l = std::min(l, static_cast<double>(std::max(loops, 1)));
  return static_cast<int>(std::max(0.0, l));
}

bool TweenCore::GuardsAlive() const {
  for (const auto& g : guards)
    if (!g || !g->alive) return false;
  return true;
}

float TweenCore::EaseValue(float elapsed, float dur) const {
  if (dur <= 0.0f) return 1.0f;
  if (extras_ && extras_->customEase) return extras_->customEase(elapsed, dur);
  if (ease == Ease::Unset || ease == Ease::OutQuad) {
    // The default ease, written out here: the same formula as EvaluateEase, without the call.
    static_assert(kDefaultEase == Ease::OutQuad);
    float t = Mathf::Clamp01(elapsed / dur);
    return -t * (t - 2.0f);
  }
  return EvaluateEase(ease, elapsed / dur, overshoot, period);
}

TweenCore::Extras& TweenCore::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void TweenCore::SetCallback(Callback which, TweenCallback cb) {
  // Clearing a callback on a tween without extras needs no allocation.
  if (!cb && !extras_) return;
  Extras& x = extras();
  auto& slot = x.callbacks[static_cast<int>(which)];
  // A callback may replace or clear itself while it runs: the running function lives until it returns.
  if (x.running > 0 && slot) x.retired.push_back(std::move(slot));
  slot = cb ? std::make_unique<TweenCallback>(std::move(cb)) : nullptr;
}

bool TweenCore::HasCallback(Callback which) const {
  return extras_ && extras_->callbacks[static_cast<int>(which)];
}

void TweenCore::SetCustomEase(EaseFunction f) {
  if (!f && !extras_) return;
  extras().customEase = std::move(f);
}

void TweenCore::SetUpdateType(UpdateType type) {
  if (type == updateType_) return;
  updateType_ = type;
  // A nested tween is driven by its sequence, so its new type is stored without telling the
  // manager.
  if (manager && active && !parent) manager->Retype(*this);
}

void TweenCore::SetLink(int instanceId) {
  linkId = instanceId;
  if (manager && instanceId != 0) manager->IndexLink(*this);
}

void TweenCore::Invoke(Callback which) {
  if (!extras_) return;
  if (TweenCallback* cb = extras_->callbacks[static_cast<int>(which)].get()) InvokeFunction(*cb);
}

// Exceptions stop here, so a failing callback neither breaks the update nor leaves the running
// count raised. Callbacks can nest, and retired functions are freed when the outermost one
// returns. The extras pointer is read once, so the decrement matches the increment even if the
// callback creates the extras.
void TweenCore::InvokeFunction(const TweenCallback& cb) {
  if (!cb) return;
  Extras* x = extras_.get();
  if (x) ++x->running;
  try {
    cb();
  } catch (const std::exception& e) {
    TweenLogWarning(std::string("A tween callback failed: ") + e.what());
  } catch (...) {
    TweenLogWarning("A tween callback failed with an unknown error");
  }
  if (x && --x->running == 0 && !x->retired.empty()) x->retired.clear();
}

// Runs Startup until it has succeeded once. On a dead guard, a refusal or an exception the tween
// is killed silently, and the caller must stop when this returns false.
bool TweenCore::EnsureStartup() {
  if (startupDone) return true;
  bool ok = false;
  if (GuardsAlive()) {
    try {
      ok = Startup();
    } catch (const std::exception& e) {
      TweenLogWarning(std::string("A tween could not read its start value: ") + e.what());
    } catch (...) {
      TweenLogWarning("A tween could not read its start value");
    }
  }
  if (!ok) {
    KillSilently();
    return false;
  }
  startupDone = true;
  return true;
}

// Callers hold a reference (the manager's list, a parent sequence, a handle), so no keep-alive here.
void TweenCore::GotoFull(double to, bool silent) {
  if (!active) return;
  if (!guards.empty() && !GuardsAlive()) {
    KillSilently();
    return;
  }
  if (!startupDone && !EnsureStartup()) return;
  // Must be read after startup, because a speed-based tween gets its real duration there.
  double full = FullDuration();
  to = std::clamp(to, 0.0, full);
  double from = fullPos;
  // A silent move leaves startFired alone, so the start callback still comes with the first move
  // that is not silent.
  if (!silent && !startFired) {
    startFired = true;
    Invoke(Callback::Start);
    if (!active) return;
  }
  // Stored before ApplyRange so that callbacks run by a sequence's elements already see the new
  // position.
  fullPos = to;
  try {
    ApplyRange(from, to, silent);
  } catch (const std::exception& e) {
    SetFailed(e.what());
  } catch (...) {
    SetFailed(nullptr);
  }
  if (!active) return;
  FinishGoto(from, to, full, silent);
}

void TweenCore::SetFailed(const char* what) {
  TweenLogWarning(what ? std::string("A tween could not set its value: ") + what : "A tween could not set its value");
  KillSilently();
}

// Settles the state after a move, with callbacks in the order update, step complete, complete. A
// silent move still updates isComplete. One move gives at most one step-complete call: with
// duration 1, going from 0.5 to 3.2 crosses three loop ends and calls it once.
void TweenCore::FinishGoto(double from, double to, double full, bool silent) {
  bool nowComplete = loops >= 0 && to >= full;
  bool becameComplete = nowComplete && !isComplete;
  isComplete = nowComplete;
  if (silent) return;
  Invoke(Callback::Update);
  if (!active) return;
  // Loop ends crossed going forward: index of the last loop end at or before a position.
  auto endsBefore = [&](double p) -> double {
    if (loops >= 0 && p >= full) return static_cast<double>(std::max(loops, 1));
    if (duration <= 0.0f) return 0.0;
    return std::floor(p / static_cast<double>(duration));
  };
  // Only a step-complete callback needs the loop ends.
  if (extras_ && (to > from || becameComplete)) {
    if (becameComplete || endsBefore(to) > endsBefore(from)) {
      Invoke(Callback::StepComplete);
      if (!active) return;
    }
  }
  // isComplete is read again because an earlier callback may have rewound or restarted the tween.
  if (becameComplete && isComplete) {
    Invoke(Callback::Complete);
    if (active && isComplete) NotifyDone();
  }
}

// Waiters share one completion, created on the first wait.
Completion TweenCore::WaitForCompletion() {
  if (!active || isComplete) return Completion::Done();
  auto& completion = extras().completion;
  if (!completion) completion.emplace();
  return *completion;
}

void TweenCore::NotifyDone() {
  if (!extras_ || !extras_->completion) return;
  Completion c = *extras_->completion;
  // Cleared before completing, so a wait that begins as a result gets a fresh completion.
  extras_->completion.reset();
  c.Complete();
}

// Nested tweens are left alive when complete, since another pass of their sequence may play them
// again.
void TweenCore::FinishIfDone(bool silent) {
  if (!active || parent || !isComplete) return;
  if (autoKill) {
    if (silent) KillSilently();
    else Kill(false);
  } else {
    isPlaying = false;
  }
}

// One frame of a playing tween. The play callback comes on the first update, before the delay has
// passed.
void TweenCore::Advance(float dt) {
  if (!active || !isPlaying) return;
  if (!playFired) {
    playFired = true;
    Invoke(Callback::Play);
    if (!active || !isPlaying) return;
  }
  if (!delayComplete) {
    elapsedDelay += dt;
    if (elapsedDelay < delay) return;
    // Time beyond the delay is carried into the tween: with a delay of 0.2 and two steps of 0.15,
    // the second moves it by 0.1.
    dt = elapsedDelay - delay;
    elapsedDelay = delay;
    delayComplete = true;
  }
  if (!isBackwards && isComplete) {
    isPlaying = false;
    return;
  }
  // Without the startupDone test, a tween played backwards before its first update would stop here
  // without starting up or reaching its rewind callback.
  if (isBackwards && startupDone && fullPos <= 0.0) {
    isPlaying = false;
    return;
  }
  GotoFull(fullPos + (isBackwards ? -static_cast<double>(dt) : static_cast<double>(dt)), false);
  FinishAdvance();
}

// The tail of Advance for a caller that has already applied the value; fullPos must be set by
// then, because FinishAdvance reads it.
void TweenCore::FinishStep(double from, double to, double full) {
  FinishGoto(from, to, full, false);
  FinishAdvance();
}

void TweenCore::FinishAdvance() {
  if (!active) return;
  if (isBackwards && fullPos <= 0.0) {
    isPlaying = false;
    Invoke(Callback::Rewind);
    return;
  }
  FinishIfDone(false);
}

void TweenCore::Play() {
  if (!active || isPlaying) return;
  isPlaying = true;
  // Before the first update the callback is left to Advance, which would otherwise call it a
  // second time.
  if (playFired) Invoke(Callback::Play);
}

void TweenCore::Pause() {
  if (!active || !isPlaying) return;
  isPlaying = false;
  Invoke(Callback::Pause);
}

// Ignored for endless loops, whose end is at infinity. Any remaining delay is skipped.
void TweenCore::Complete(bool withCallbacks) {
  if (!active || isComplete || loops < 0) return;
  // Callbacks may drop the last outside reference, so this one keeps the object alive until the
  // method returns.
  auto keep = shared_from_this();
  delayComplete = true;
  elapsedDelay = delay;
  GotoFull(FullDuration(), !withCallbacks);
  if (!active) return;
  isPlaying = false;
  FinishIfDone(!withCallbacks);
}

void TweenCore::Kill(bool complete) {
  if (!active) return;
  auto keep = shared_from_this();
  if (complete) {
    Complete(true);
    // Completing may already have killed the tween through autoKill; going on would run the kill
    // callback twice.
    if (!active) return;
  }
  // Cleared before the callbacks, so a Kill made from inside one returns at once.
  active = false;
  isPlaying = false;
  if (manager) manager->NoteStale();
  if (kind == Kind::Sequence) static_cast<SequenceCore*>(this)->KillChildren();
  Invoke(Callback::Kill);
  NotifyDone();
}

// Skips the kill callback but still releases waiters, which would otherwise wait on a dead tween.
void TweenCore::KillSilently() {
  if (!active) return;
  active = false;
  isPlaying = false;
  if (manager) manager->NoteStale();
  if (kind == Kind::Sequence) static_cast<SequenceCore*>(this)->KillChildren();
  NotifyDone();
}

// A negative changeDelayTo keeps the present delay. startFired is not reset, so the start callback
// does not run again.
void TweenCore::Restart(bool includeDelay, float changeDelayTo) {
  if (!active) return;
  auto keep = shared_from_this();
  if (changeDelayTo >= 0.0f) delay = changeDelayTo;
  if (startupDone) GotoFull(0.0, true);
  if (!active) return;
  fullPos = 0.0;
  // Needed even after moving to 0, because a zero-length tween counts as complete there.
  isComplete = false;
  isBackwards = false;
  if (includeDelay) {
    elapsedDelay = 0.0f;
    delayComplete = false;
  }
  isPlaying = true;
}

void TweenCore::Rewind(bool includeDelay) {
  if (!active) return;
  auto keep = shared_from_this();
  // Taken before GotoFull resets fullPos; a tween already at its start gets no rewind callback.
  bool moved = startupDone && fullPos > 0.0;
  if (startupDone) GotoFull(0.0, true);
  if (!active) return;
  isPlaying = false;
  isComplete = false;
  isBackwards = false;
  if (includeDelay) {
    elapsedDelay = 0.0f;
    delayComplete = false;
  }
  if (moved) Invoke(Callback::Rewind);
}

void TweenCore::Goto(float to, bool andPlay) {
  if (!active) return;
  auto keep = shared_from_this();
  delayComplete = true;
  elapsedDelay = delay;
  GotoFull(std::max(0.0, static_cast<double>(to)), false);
  if (!active) return;
  isPlaying = andPlay;
  FinishIfDone(false);
}

// ---- TweenerCore

bool TweenerCore::Startup() {
  // The start value must be read first, since Distance depends on it. A distance of 10 at speed 5
  // becomes a duration of 2.
  if (!ReadStart()) return false;
  if (speedBased) {
    float speed = duration;
    duration = speed > 0.0f ? Distance() / speed : 0.0f;
    if (speed <= 0.0f) TweenLogWarning("A speed-based tween needs a speed above 0; it ends at once");
    speedBased = false;
  }
  return true;
}

void TweenerCore::Progress(double to, float& e, int& increments) const {
  int loop = 0;
  float inLoop = 0.0f;
  LoopCoords(to, loop, inLoop);
  // Odd yoyo loops mirror the time before easing, so the way back retraces the way out: with
  // duration 1, position 1.25 is loop 1 at 0.25 and is eased as 0.75.
  float eff = (loopType == LoopType::Yoyo && loop % 2 == 1) ? duration - inLoop : inLoop;
  e = EaseValue(eff, duration);
  increments = loopType == LoopType::Incremental ? loop : 0;
}

void TweenerCore::ApplyRange(double /*from*/, double to, bool /*silent*/) {
  float e = 0.0f;
  int increments = 0;
  Progress(to, e, increments);
  Set(e, increments);
}

// ---- SequenceCore

SequenceCore::SequenceCore() : TweenCore(Kind::Sequence) {}

bool SequenceCore::CanChange() const { return active && !startupDone && parent == nullptr; }

bool SequenceCore::Contains(const TweenCore* t) const {
  for (const auto& item : items_) {
    if (!item.tween) continue;
    if (item.tween.get() == t) return true;
    if (item.tween->kind == Kind::Sequence && static_cast<const SequenceCore*>(item.tween.get())->Contains(t)) return true;
  }
  return false;
}

// Takes over a tween that has not started and folds its delay into the item's start. Inserted at 1
// with delay 0.5, duration 2 and 2 loops, it runs from 1.5 to 5.5.
bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween, bool setLastInsert) {
  if (!CanChange()) {
    TweenLogWarning("A sequence that has started, was killed or is nested cannot take more elements");
    return false;
  }
  if (!tween || !tween->active) {
    TweenLogWarning("A killed or empty tween cannot be added to a sequence");
    return false;
  }
  if (tween.get() == this || tween->parent || tween->startupDone || tween->fullPos > 0.0) {
    TweenLogWarning("A tween that has started or already belongs to a sequence cannot be added to one");
    return false;
  }
  if (tween->speedBased) {
    TweenLogWarning("Speed-based tweens keep their value as a duration inside a sequence");
    tween->speedBased = false;
  }
  if (tween->loops < 0) {
    TweenLogWarning("Endless loops are not allowed inside a sequence; the tween plays once");
    tween->loops = 1;
  }
  double start = std::max(0.0, at) + std::max(0.0f, tween->delay);
  tween->delay = 0.0f;
  tween->delayComplete = true;
  tween->parent = this;
  if (tween->manager) tween->manager->NoteStale();
  Item item;
  item.tween = tween;
  item.start = start;
  item.end = start + tween->FullDuration();
  item.order = nextOrder_++;
  // Items stay sorted by start, which Drive relies on; upper_bound puts equal starts in the order
  // they were added.
  auto it = std::upper_bound(items_.begin(), items_.end(), start, [](double s, const Item& i) { return s < i.start; });
  items_.insert(it, std::move(item));
  duration = std::max(duration, static_cast<float>(start + tween->FullDuration()));
  if (setLastInsert) lastInsert_ = start;
  return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween, true); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastInsert_, tween, true); }

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
  if (!CanChange() || !tween || !tween->active || tween->parent || tween.get() == this || tween->startupDone) {
    // A tween that Insert would refuse must not shift the others first.
    return Insert(0.0, tween, true);  // reports the reason
  }
  // An endless tween counts as one pass here, matching what Insert makes of it. Prepending a delay
  // of 0.5 and a duration of 1 to a 3 second sequence shifts its items by 1.5 and makes it 4.5
  // long.
  double length = std::max(0.0f, tween->delay) + (tween->loops < 0 ? tween->duration : tween->FullDuration());
  ShiftAll(length);
  duration += static_cast<float>(length);
  return Insert(0.0, tween, true);
}

// Stored as an item of zero length. lastInsert_ stays as it was, so a later Join still lines up
// with the last tween.
bool SequenceCore::InsertCallback(double at, TweenCallback cb) {
  if (!CanChange()) {
    TweenLogWarning("A sequence that has started, was killed or is nested cannot take more elements");
    return false;
  }
  Item item;
  item.start = item.end = std::max(0.0, at);
  item.callback = std::move(cb);
  item.order = nextOrder_++;
  auto it = std::upper_bound(items_.begin(), items_.end(), item.start, [](double s, const Item& i) { return s < i.start; });
  items_.insert(it, std::move(item));
  duration = std::max(duration, static_cast<float>(at));
  return true;
}

bool SequenceCore::AppendInterval(float interval) {
  if (!CanChange()) {
    TweenLogWarning("A sequence that has started, was killed or is nested cannot take more elements");
    return false;
  }
  duration += std::max(0.0f, interval);
  return true;
}

bool SequenceCore::PrependInterval(float interval) {
  if (!CanChange()) {
    TweenLogWarning("A sequence that has started, was killed or is nested cannot take more elements");
    return false;
  }
  interval = std::max(0.0f, interval);
  ShiftAll(interval);
  duration += interval;
  return true;
}

// Equal shifts keep the items sorted, and lastInsert_ moves along so that Join still finds its
// element.
void SequenceCore::ShiftAll(double by) {
  for (auto& item : items_) {
    item.start += by;
    item.end += by;
  }
  lastInsert_ += by;
}

void SequenceCore::KillChildren() {
  for (auto& item : items_)
    if (item.tween) item.tween->KillSilently();
}

// Children start up when Drive first reaches them, so a later one reads the values that earlier
// ones have left.
bool SequenceCore::Startup() { return true; }

// Gives the sequence's own time for a loop position. On an odd yoyo loop with duration 4, 1
// becomes 3. Another ease warps the children's clock, and one that overshoots can go outside 0 to
// duration.
float SequenceCore::Local(int loop, float inLoop) const {
  if (duration <= 0.0f) return 0.0f;
  float eff = (loopType == LoopType::Yoyo && loop % 2 == 1) ? duration - inLoop : inLoop;
  if (!hasCustomEase() && ease == Ease::Linear) return eff;
  return EaseValue(eff, duration) * duration;
}

// When the loop changes, the old pass is finished, the items are set silently to the new pass's
// beginning, and the rest is played. With duration 2 and Restart, 1.5 to 2.5 drives to 2, back to
// 0, then to 0.5; with Yoyo there is no jump and it ends at 1.5. Whole passes in between are not
// played.
void SequenceCore::ApplyRange(double from, double to, bool silent) {
  if (duration <= 0.0f) {
    Drive(0.0f, silent);
    return;
  }
  int lf = 0, lt = 0;
  float pf = 0.0f, pt = 0.0f;
  LoopCoords(from, lf, pf);
  LoopCoords(to, lt, pt);
  if (lf == lt) {
    Drive(Local(lt, pt), silent);
    return;
  }
  if (to > from) {
    Drive(Local(lf, duration), silent);
    if (!active) return;
    // A new pass starts from its own beginning: Restart snaps back, Yoyo continues where it is.
    float startNext = Local(lt, 0.0f);
    if (local_ != startNext) Drive(startNext, true);
  } else {
    Drive(Local(lf, 0.0f), silent);
    if (!active) return;
    float endPrev = Local(lt, duration);
    if (local_ != endPrev) Drive(endPrev, true);
  }
  if (!active) return;
  Drive(Local(lt, pt), silent);
}

// Forward moves visit items by rising start and backward moves by falling start, so where items
// touch the same value the earlier one is undone last. References into items_ hold during
// callbacks, because CanChange refuses additions once the sequence has started.
void SequenceCore::Drive(float to, bool silent) {
  float from = local_;
  local_ = to;
  if (to >= from) {
    for (std::size_t i = 0; i < items_.size() && active; ++i) {
      Item& item = items_[i];
      if (item.start > static_cast<double>(to)) break;
      if (!item.tween) {
        if (!item.callbackDone) {
          // Marked even on a silent move, so a callback that was passed silently does not run
          // late.
          item.callbackDone = true;
          if (!silent) InvokeFunction(item.callback);
        }
        continue;
      }
      TweenCore* child = item.tween.get();
      if (!child->active) continue;
      // An item the step runs past is taken to its end: one lasting from 0 to 1 gets 1 when the
      // sequence goes from 0.8 to 1.5.
      double local = std::min(static_cast<double>(to) - item.start, child->FullDuration());
      // Skips a child already in place, unless its start callback is still owed or it has zero
      // length and has yet to complete.
      if (child->startupDone && local == child->fullPos && (silent || child->startFired) &&
          (child->isComplete || child->FullDuration() > 0.0))
        continue;
      child->GotoFull(local, silent);
    }
  } else {
    for (std::size_t n = items_.size(); n > 0 && active; --n) {
      Item& item = items_[n - 1];
      if (item.start > static_cast<double>(from)) continue;
      if (!item.tween) {
        // Going back from 3 to 1 runs a callback at 2 again and leaves one at 1 marked as done.
        // The test for 0 also rearms callbacks at the very start, which the first comparison would
        // miss.
        if (item.callbackDone && (item.start > static_cast<double>(to) || to <= 0.0f)) {
          item.callbackDone = false;
          if (!silent) InvokeFunction(item.callback);
        }
        continue;
      }
      TweenCore* child = item.tween.get();
      // A child that has not started up has set no value, so there is nothing to take back.
      if (!child->active || !child->startupDone) continue;
      double local = std::clamp(static_cast<double>(to) - item.start, 0.0, child->FullDuration());
      if (local != child->fullPos) child->GotoFull(local, silent);
      if (local <= 0.0) {
        // Back at its start: the next pass starts (and, for an empty element, completes) it again.
        child->startFired = false;
        child->isComplete = false;
      }
    }
  }
}

}  // namespace Engine::Tweening
