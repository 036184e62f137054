#pragma once
// A vehicle spawner that a chain can ask to send its vehicle (an ambulance, a parcel truck); it
// sends one when it can and answers nothing.
namespace Core::TrafficSystem {

class ITrackSpawner {
 public:
  virtual ~ITrackSpawner() = default;
  virtual void TryToSpawnCar() = 0;
};

}  // namespace Core::TrafficSystem
