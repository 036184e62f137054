#pragma once
// A character that may carry a stat holder (the hero, assistants, managers). Callers ask for one
// kind of stat value at a time; a holder offers every kind it implements.
#include "engine/core/Object.h"

namespace Core::Characters {

class IStatsOwner {
 public:
  virtual ~IStatsOwner() = default;
  // The owner's stat holder; none when the owner has no stats.
  virtual Engine::Object* StatHolder() const = 0;

  template <class TStat>
  bool TryGetStats(TStat*& stat) const {
    stat = dynamic_cast<TStat*>(StatHolder());
    return stat != nullptr;
  }
};

}  // namespace Core::Characters
