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

  void Wait(RoutineState* state, Kind kind, double until = 0.0, std::function<bool()> predicate = {});

  // After Update: time waits, next-frame waits, predicates and completed awaits.
  void RunFramePass(int64_t frame, double time, double realtime);
  void RunEndOfFramePass(int64_t frame);
  void RunFixedPass(int64_t fixedStep);

  size_t PendingCount() const { return frame_.size() + timed_.size() + endOfFrame_.size() + fixed_.size(); }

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
  // A wait for scaled time, kept in a heap by the time it ends, so a pass reads only the waits
  // that are due instead of every waiting routine.
  struct Timed {
    double until;
    uint64_t order;
    int64_t stamp;
    std::weak_ptr<RoutineState> state;
  };
  // The heap's order: soonest first, then the earliest wait.
  static bool Later(const Timed& a, const Timed& b) {
    return a.until != b.until ? a.until > b.until : a.order > b.order;
  }
  // `before(order)` runs ahead of each waiting entry, with the entry's place in the order.
  template <class Ready, class Before>
  void RunPass(std::vector<Entry>& list, Ready ready, Before before);
  // Gathers into due_ the timed waits ready at this pass, in the order they began.
  void TakeDue(int64_t frame, double time);
  // Drops the waits of routines that ended, once the heap has grown well past its last size.
  void SweepTimed();

  std::vector<Entry> frame_;
  std::vector<Timed> timed_;
  std::vector<Timed> due_;
  std::vector<Timed> heldBack_;
  size_t timedSwept_ = 0;
  uint64_t nextOrder_ = 0;
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> fixed_;
  // Collects the waits made during a pass (one pass runs at a time).
  std::vector<Entry> spare_;
};

}  // namespace Engine
