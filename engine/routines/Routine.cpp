#include "engine/routines/Routine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

// ---- Completion ----

Completion::Completion() : state_(std::make_shared<State>()) {}

Completion Completion::Done() {
  Completion c;
  c.state_->done = true;
  return c;
}

void Completion::Complete() const {
  if (state_->done) return;
  state_->done = true;
  auto callbacks = std::move(state_->callbacks);
  state_->callbacks.clear();
  for (auto& fn : callbacks) fn();
}

bool Completion::IsDone() const { return state_->done; }

void Completion::OnDone(std::function<void()> fn) const {
  if (state_->done) {
    fn();
    return;
  }
  state_->callbacks.push_back(std::move(fn));
}

// ---- Coroutine plumbing ----

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  auto parent = h.promise().parent;
  if (parent) {
    h.promise().state->current = parent;
    return parent;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  RoutineState* state = parent.promise().state;
  child.promise().state = state;
  child.promise().parent = parent;
  state->current = child;
  return child;
}

void Routine::ChildAwaiter::await_resume() {
  if (!child) return;
  std::exception_ptr error = child.promise().error;
  child.destroy();
  child = {};
  if (error) std::rethrow_exception(error);
}

// ---- Handles ----

bool RoutineHandle::IsRunning() const { return state_ && !state_->ended; }

Completion RoutineHandle::finished() const { return state_ ? state_->finished : Completion(); }

RoutineState::~RoutineState() { Destroy(); }

void RoutineState::Destroy() {
  if (top) {
    auto h = top;
    top = {};
    h.destroy();
  }
  current = {};
  ended = true;
}

// ---- Waits ----

namespace {
RoutineScheduler& Scheduler() { return World::Current().routines(); }
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) {
  Scheduler().Wait(h.promise().state, RoutineScheduler::Kind::Seconds, World::Current().time().time + seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) {
  Scheduler().Wait(h.promise().state, RoutineScheduler::Kind::Realtime,
                   World::Current().time().realtimeSinceStartup + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) { Scheduler().Wait(h.promise().state, RoutineScheduler::Kind::NextFrame); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) {
  Scheduler().Wait(h.promise().state, RoutineScheduler::Kind::EndOfFrame);
}
void WaitForFixedUpdate::await_suspend(Routine::Handle h) {
  Scheduler().Wait(h.promise().state, RoutineScheduler::Kind::FixedUpdate);
}
void WaitUntil::await_suspend(Routine::Handle h) {
  std::function<bool()> predicate = std::move(*predicate_);
  Scheduler().Wait(h.promise().state, RoutineScheduler::Kind::Until, 0.0, std::move(predicate));
}
void WaitWhile::await_suspend(Routine::Handle h) {
  std::function<bool()> predicate = std::move(*predicate_);
  Scheduler().Wait(h.promise().state, RoutineScheduler::Kind::While, 0.0, std::move(predicate));
}
void CompletionAwaiter::await_suspend(Routine::Handle h) {
  std::weak_ptr<RoutineState> weak = h.promise().state->weak_from_this();
  completion.OnDone([weak] {
    auto s = weak.lock();
    if (!s || s->ended) return;
    if (World* w = World::CurrentOrNull()) w->routines().Wait(s.get(), RoutineScheduler::Kind::Ready);
  });
}

// ---- Start and stop ----

RoutineHandle StartRoutine(Component* host, Routine routine) {
  if (!routine.valid()) return {};
  if (!host || !host->IsAlive()) return {};
  if (!host->gameObject()->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" + host->gameObject()->name() +
                   "' is inactive!",
               host);
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->top = routine.release();
  state->top.promise().state = state.get();
  state->current = state->top;
  state->host = host;
  state->hostLife = host->lifetime();
  host->AdoptRoutine(state);
  RoutineScheduler::Resume(*state);
  return RoutineHandle(state);
}

void StopRoutine(const RoutineHandle& handle) {
  auto& s = handle.state();
  if (!s || s->ended) return;
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  s->Destroy();
}

// ---- Scheduler ----

void RoutineScheduler::Wait(RoutineState* state, Kind kind, double until, std::function<bool()> predicate) {
  Entry e{state->weak_from_this(), kind, until, 0, std::move(predicate), nextOrder_++};
  World* w = World::CurrentOrNull();
  if (kind == Kind::Seconds) {
    AddTimed(Timed{until, e.order, w ? w->time().frameCount : 0, state, std::move(e.state)});
    ++timedCount_;
    SweepTimed();
    return;
  }
  if (kind == Kind::FixedUpdate) {
    e.stamp = w ? w->time().fixedStepCount : 0;
    fixed_.push_back(std::move(e));
    return;
  }
  e.stamp = w ? w->time().frameCount : 0;
  if (kind == Kind::EndOfFrame) {
    // Waiting from inside the end-of-frame pass means the next frame's end.
    int64_t frame = w ? w->time().frameCount : 0;
    e.stamp = (w && w->phase() == FramePhase::EndOfFrame) ? frame : frame - 1;
    endOfFrame_.push_back(std::move(e));
    return;
  }
  frame_.push_back(std::move(e));
}

template <class Ready, class Before>
void RoutineScheduler::RunPass(std::vector<Entry>& list, Ready ready, Before before) {
  if (list.empty()) return;
  // The waiting entries are walked in place; waits made while the pass runs gather in the spare
  // buffer, whose capacity is kept from pass to pass, so a steady frame allocates nothing.
  std::vector<Entry> pending = std::move(list);
  list = std::move(spare_);
  list.clear();
  size_t kept = 0;
  for (size_t i = 0; i < pending.size(); ++i) {
    Entry& e = pending[i];
    before(e.order);
    auto s = e.state.lock();
    if (!s || s->ended) continue;
    if (ready(e)) {
      Resume(*s);
    } else {
      if (kept != i) pending[kept] = std::move(e);
      ++kept;
    }
  }
  pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(kept), pending.end());
  // Entries added while this pass ran come after the ones that were already waiting.
  for (auto& e : list) pending.push_back(std::move(e));
  list.clear();
  spare_ = std::move(list);
  list = std::move(pending);
}

namespace {
constexpr double kWaitEpsilon = 1e-6;

// A ring of 4 s in buckets of a quarter of a 60 Hz frame's length or so: most waits land in the
// ring, and a steady scene has passed over every bucket (and grown its capacity) within seconds.
constexpr int64_t kBuckets = 256;
constexpr double kBucketsPerSecond = 64.0;

// Bucket numbers stay far inside int64_t, so adding the ring's length never overflows; clamping
// keeps the mapping from times to buckets monotonic, which is all the wheel relies on.
constexpr double kBucketLimit = 4611686018427387904.0;  // 2^62

int64_t BucketOf(double until) {
  double b = std::floor(until * kBucketsPerSecond);
  if (!(b > -kBucketLimit)) return -static_cast<int64_t>(kBucketLimit);
  if (b > kBucketLimit) return static_cast<int64_t>(kBucketLimit);
  return static_cast<int64_t>(b);
}

// How many due routines are fetched ahead at a time: enough for the misses to overlap, few enough
// that the first ones are still in cache when they run.
constexpr size_t kFetchAhead = 64;
}  // namespace

RoutineScheduler::RoutineScheduler() : wheel_(static_cast<size_t>(kBuckets)) {}

std::vector<RoutineScheduler::Timed>& RoutineScheduler::Bucket(int64_t index) {
  return wheel_[static_cast<size_t>(index & (kBuckets - 1))];
}

void RoutineScheduler::AddTimed(Timed&& t) {
  if (std::isnan(t.until)) {
    never_.push_back(std::move(t));
    return;
  }
  int64_t b = BucketOf(t.until);
  if (b >= wheelBase_ + kBuckets) {
    overflow_.push_back(std::move(t));
    std::push_heap(overflow_.begin(), overflow_.end(), Later);
    return;
  }
  PushToBucket(Bucket(std::max(b, wheelBase_)), std::move(t));
}

void RoutineScheduler::PushToBucket(std::vector<Timed>& bucket, Timed&& t) {
  // Buckets pass their storage on as the ring moves past them, so the waits hold only the room of
  // the buckets in use, and once that has grown a steady scene allocates nothing.
  if (bucket.capacity() == 0 && !spareBuckets_.empty()) {
    bucket = std::move(spareBuckets_.back());
    spareBuckets_.pop_back();
  }
  bucket.push_back(std::move(t));
}

void RoutineScheduler::TakeDue(int64_t frame, double time) {
  due_.clear();
  const double reach = time + kWaitEpsilon;
  if (std::isnan(reach)) return;
  const int64_t target = std::max(BucketOf(reach), wheelBase_);
  if (timedCount_ == 0) {
    wheelBase_ = target;
    return;
  }
  // A wait begun in this very frame is due at the next pass at the soonest.
  auto due = [&](const Timed& t) { return reach >= t.until && frame > t.stamp; };
  // The buckets from the first to the new first one are emptied; what is not yet due there goes to
  // the new first bucket. A jump longer than the ring visits each bucket once.
  const int64_t passedEnd = std::min(target + 1, wheelBase_ + kBuckets);
  for (int64_t b = wheelBase_; b < passedEnd; ++b) {
    auto& bucket = Bucket(b);
    for (auto& t : bucket) {
      if (due(t)) due_.push_back(std::move(t));
      else carried_.push_back(std::move(t));
    }
    bucket.clear();
    if (bucket.capacity() != 0) spareBuckets_.push_back(std::move(bucket));
  }
  wheelBase_ = target;
  auto& first = Bucket(target);
  for (auto& t : carried_) PushToBucket(first, std::move(t));
  carried_.clear();
  // The waits the ring now reaches leave the overflow.
  const int64_t ringEnd = wheelBase_ + kBuckets;
  while (!overflow_.empty() && BucketOf(overflow_.front().until) < ringEnd) {
    std::pop_heap(overflow_.begin(), overflow_.end(), Later);
    Timed t = std::move(overflow_.back());
    overflow_.pop_back();
    if (due(t)) due_.push_back(std::move(t));
    else AddTimed(std::move(t));
  }
  timedCount_ -= due_.size();
  auto byOrder = [](const Timed& a, const Timed& b) { return a.order < b.order; };
  if (!std::is_sorted(due_.begin(), due_.end(), byOrder)) std::sort(due_.begin(), due_.end(), byOrder);
}

void RoutineScheduler::SweepTimed() {
  if (timedCount_ < 2 * timedSwept_ + 1024) return;
  auto ended = [](const Timed& t) {
    auto s = t.state.lock();
    return !s || s->ended;
  };
  timedCount_ = 0;
  for (auto& bucket : wheel_) {
    std::erase_if(bucket, ended);
    timedCount_ += bucket.size();
  }
  std::erase_if(overflow_, ended);
  std::make_heap(overflow_.begin(), overflow_.end(), Later);
  std::erase_if(never_, ended);
  timedCount_ += overflow_.size() + never_.size();
  timedSwept_ = timedCount_;
}

void RoutineScheduler::FetchAhead(size_t begin, size_t end) {
  // Each due routine reads its state, its coroutine's frame and its host, each a miss of its own;
  // fetching one link for every routine of the batch before the next lets the misses overlap.
  for (size_t i = begin; i < end; ++i) {
    auto at = reinterpret_cast<uintptr_t>(due_[i].raw);
    Prefetch(reinterpret_cast<const void*>(at - sizeof(void*)));  // the shared count, just ahead of the state
    Prefetch(due_[i].raw);
  }
  for (size_t i = begin; i < end; ++i) {
    if (due_[i].state.expired()) continue;
    Prefetch(due_[i].raw->current.address());
    Prefetch(due_[i].raw->hostLife.get());
  }
  for (size_t i = begin; i < end; ++i) {
    if (due_[i].state.expired()) continue;
    Prefetch(due_[i].raw->host);
  }
}

void RoutineScheduler::RunFramePass(int64_t frame, double time, double realtime) {
  TakeDue(frame, time);
  // The due timed waits join the other waits in the order every wait began, as if one list.
  size_t next = 0;
  size_t fetched = 0;
  auto resumeDueBefore = [&](uint64_t order) {
    while (next < due_.size() && due_[next].order < order) {
      if (next == fetched) {
        fetched = std::min(due_.size(), next + kFetchAhead);
        FetchAhead(next, fetched);
      }
      auto s = due_[next++].state.lock();
      if (s && !s->ended) Resume(*s);
    }
  };
  RunPass(frame_, [&](Entry& e) -> bool {
    if (e.kind == Kind::Ready) return true;
    if (frame <= e.stamp) return false;
    switch (e.kind) {
      case Kind::Realtime: return realtime + kWaitEpsilon >= e.until;
      case Kind::NextFrame: return true;
      case Kind::Until: return e.predicate ? e.predicate() : true;
      case Kind::While: return e.predicate ? !e.predicate() : true;
      default: return true;
    }
  }, resumeDueBefore);
  resumeDueBefore(UINT64_MAX);
  due_.clear();
}

void RoutineScheduler::RunEndOfFramePass(int64_t frame) {
  RunPass(endOfFrame_, [&](Entry& e) { return frame > e.stamp; }, [](uint64_t) {});
}

void RoutineScheduler::RunFixedPass(int64_t fixedStep) {
  RunPass(fixed_, [&](Entry& e) { return fixedStep > e.stamp; }, [](uint64_t) {});
}

void RoutineScheduler::Resume(RoutineState& state) {
  if (state.ended || !state.current) return;
  if (state.hostLife && !state.hostLife->alive) {
    state.Destroy();
    return;
  }
  auto keepAlive = state.shared_from_this();
  state.running = true;
  state.current.resume();
  state.running = false;
  if (state.top && state.top.done()) {
    std::exception_ptr error = state.top.promise().error;
    state.Destroy();
    if (error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& ex) {
        Log::Exception(ex.what(), {}, state.hostLife && state.hostLife->alive ? state.host : nullptr);
      } catch (...) {
        Log::Exception("Unknown exception in a routine");
      }
    } else {
      state.finished.Complete();
    }
    return;
  }
  if (state.stopRequested) state.Destroy();
}

}  // namespace Engine
