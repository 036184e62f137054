#pragma once
// What the demand service reads of a demand spawner: its two countdowns, to the next departure and
// to the next arrival at the entrance.
#include <cstdint>

namespace Core::Helpers {
class Timer;
}

namespace Core::Demand {

class IDemandSpawner {
 public:
  virtual ~IDemandSpawner() = default;
  virtual ::Core::Helpers::Timer* NextSpawnTimer() const = 0;
  virtual ::Core::Helpers::Timer* NextArriveTimer() const = 0;
  // Whole seconds left; the largest value when the timer is missing or not running.
  virtual uint64_t GetTimeToNextSpawnInSeconds() const = 0;
  virtual uint64_t GetTimeToNextArriveInSeconds() const = 0;

  // The seconds a countdown shows, by the rule above.
  static uint64_t SecondsLeft(const ::Core::Helpers::Timer* timer);
};

}  // namespace Core::Demand
