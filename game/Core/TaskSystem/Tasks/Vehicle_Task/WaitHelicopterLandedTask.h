#pragma once
// Waits, from its start, until the helicopter has finished landing on one pad; landings elsewhere
// do not count.
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"

namespace Core::TaskSystem::Tasks {

class WaitHelicopterLandedTask : public BasicTask {
 public:
  Engine::Ptr<::Core::TrafficSystem::HelicopterMountSpot> targetSpot;

  void StartTask() override {
    if (targetSpot) targetSpot->OnHelicopterLandedEnd.Add(this, &WaitHelicopterLandedTask::Spot_OnHelicopterLandedEnd);
  }
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Spot_OnHelicopterLandedEnd(::Core::TrafficSystem::HelicopterMountSpot*) {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() {
    if (targetSpot) targetSpot->OnHelicopterLandedEnd.Remove(this, &WaitHelicopterLandedTask::Spot_OnHelicopterLandedEnd);
  }
};

}  // namespace Core::TaskSystem::Tasks
