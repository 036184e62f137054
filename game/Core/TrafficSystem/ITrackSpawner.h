#pragma once
// A vehicle spawner that a chain can ask to send its vehicle (an ambulance, a parcel truck); it
// sends one when it can and answers nothing.
namespace Core::TrafficSystem {

class ITrackSpawner {
 public:
  virtual ~ITrackSpawner() = default;
  // Vehicles come only when asked from outside. Spawners without such a mode never are.
  virtual bool ManualSpawn() const { return false; }
  virtual void TryToSpawnCar() = 0;
};

}  // namespace Core::TrafficSystem
