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

  size_t PendingCount() const { return frame_.size() + endOfFrame_.size() + fixed_.size(); }

  // Runs one step of a routine: resumes its innermost coroutine and settles the outcome.
  static void Resume(RoutineState& state);

 private:
  struct Entry {
    std::weak_ptr<RoutineState> state;
    Kind kind;
    double until;
    int64_t stamp;
    std::function<bool()> predicate;
  };
  template <class Ready>
  void RunPass(std::vector<Entry>& list, Ready ready);

  std::vector<Entry> frame_;
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> fixed_;
  // Collects the waits made during a pass (one pass runs at a time).
  std::vector<Entry> spare_;
};

}  // namespace Engine
