/*
 * Turns a countdown into whole seconds, ranking a missing or stopped timer last in a search for
 * the smallest.
 */
#include "game/Core/Demand/IDemandSpawner.h"

#include <limits>

#include "game/Helpers/Timer/Timer.h"

namespace Core::Demand {

uint64_t IDemandSpawner::SecondsLeft(const ::Core::Helpers::Timer* timer) {
  if (!timer || !timer->IsWork()) return std::numeric_limits<uint64_t>::max();
  const double seconds = timer->RemainTime().TotalSeconds();
  // Fractions are dropped: 4.9 gives 4.
  return seconds <= 0.0 ? 0u : static_cast<uint64_t>(seconds);
}

}  // namespace Core::Demand
