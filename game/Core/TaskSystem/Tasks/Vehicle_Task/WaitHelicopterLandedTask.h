#pragma once
// Waits, from its start, until the helicopter has finished landing on one pad; landings elsewhere
// do not count.
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"

namespace Core::TaskSystem::Tasks {

// The landing wait itself; a kind names the pad.
class WaitSpotLandedTaskBase : public BasicTask {
 public:
  void StartTask() override {
    if (auto* spot = WatchedSpot()) spot->OnHelicopterLandedEnd.Add(this, &WaitSpotLandedTaskBase::Spot_OnHelicopterLandedEnd);
  }
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 protected:
  virtual ::Core::TrafficSystem::HelicopterMountSpot* WatchedSpot() const = 0;

 private:
  void Spot_OnHelicopterLandedEnd(::Core::TrafficSystem::HelicopterMountSpot*) {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() {
    if (auto* spot = WatchedSpot()) spot->OnHelicopterLandedEnd.Remove(this, &WaitSpotLandedTaskBase::Spot_OnHelicopterLandedEnd);
  }
};

class WaitHelicopterLandedTask : public WaitSpotLandedTaskBase {
 public:
  Engine::Ptr<::Core::TrafficSystem::HelicopterMountSpot> targetSpot;

 protected:
  ::Core::TrafficSystem::HelicopterMountSpot* WatchedSpot() const override { return targetSpot.get(); }
};

}  // namespace Core::TaskSystem::Tasks
