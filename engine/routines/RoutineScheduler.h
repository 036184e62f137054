#pragma once
// The world's queue of suspended routines, resumed at the frame-order points the world calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace Engine {

class RoutineScheduler {
 public:
  enum class Kind { Seconds, Realtime, NextFrame, EndOfFrame, FixedUpdate, Until, While, Ready };

  RoutineScheduler();

  void Wait(RoutineState* state, Kind kind, double until = 0.0, std::function<bool()> predicate = {});

  // After Update: time waits, next-frame waits, predicates and completed awaits.
  void RunFramePass(int64_t frame, double time, double realtime);
  void RunEndOfFramePass(int64_t frame);
  void RunFixedPass(int64_t fixedStep);

  size_t PendingCount() const { return frame_.size() + timedCount_ + endOfFrame_.size() + fixed_.size(); }

  // Runs one step of a routine: resumes its innermost coroutine and settles the outcome.
  static void Resume(RoutineState& state);

 private:
  struct Entry {
    std::weak_ptr<RoutineState> state;
    Kind kind;
    double until;
    int64_t stamp;
    std::function<bool()> predicate;
    // The order of the waits: a pass resumes what is ready in the order it began to wait.
    uint64_t order = 0;
  };
  // A wait for scaled time. `raw` is the routine's state, read only to fetch ahead and only while
  // `state` says it is alive.
  struct Timed {
    double until;
    uint64_t order;
    int64_t stamp;
    RoutineState* raw;
    std::weak_ptr<RoutineState> state;
  };
  // The overflow heap's order: soonest first, then the earliest wait.
  static bool Later(const Timed& a, const Timed& b) {
    return a.until != b.until ? a.until > b.until : a.order > b.order;
  }
  // `before(order)` runs ahead of each waiting entry, with the entry's place in the order.
  template <class Ready, class Before>
  void RunPass(std::vector<Entry>& list, Ready ready, Before before);
  // Gathers into due_ the timed waits ready at this pass, in the order they began.
  void TakeDue(int64_t frame, double time);
  void AddTimed(Timed&& t);
  void PushToBucket(std::vector<Timed>& bucket, Timed&& t);
  // Drops the waits of routines that ended, once the timed waits have grown well past their last count.
  void SweepTimed();
  // Fetches ahead what resuming due_[begin, end) reads.
  void FetchAhead(size_t begin, size_t end);
  std::vector<Timed>& Bucket(int64_t index);

  std::vector<Entry> frame_;
  // Scaled-time waits sit in a ring of buckets of fixed width, so a wait and a wake cost the same
  // however many routines wait. Bucket `wheelBase_` holds every wait that ends in it or earlier;
  // waits past the ring's end wait in a heap until the ring reaches them. A wait that can never be
  // due (an end that is not a number) is only kept for the count and the sweep.
  std::vector<std::vector<Timed>> wheel_;
  int64_t wheelBase_ = 0;
  std::vector<std::vector<Timed>> spareBuckets_;
  std::vector<Timed> overflow_;
  std::vector<Timed> never_;
  size_t timedCount_ = 0;
  std::vector<Timed> due_;
  std::vector<Timed> carried_;
  size_t timedSwept_ = 0;
  uint64_t nextOrder_ = 0;
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> fixed_;
  // Collects the waits made during a pass (one pass runs at a time).
  std::vector<Entry> spare_;
};

}  // namespace Engine
