#pragma once
// Waits, from its start, until the helicopter has finished landing on the pad with an id. An id no
// pad has leaves nothing to watch, and the step waits for ever.
//
// The kind's name is "WaitHelicopterLandedІSpotIDTask", its 21st letter the Cyrillic І (U+0406);
// the identifier spells it with the Latin I.
#include <string>

#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"

namespace Core::TaskSystem::Tasks {

class WaitHelicopterLandedISpotIDTask : public BasicTask {
 public:
  static constexpr const char* kKindName = "WaitHelicopterLanded\u0406SpotIDTask";

  std::string targetSpotID;
  Engine::Ptr<::Core::TrafficSystem::HelicopterSpotsController> helicopterSpotsController;
  Engine::Ptr<::Core::TrafficSystem::HelicopterMountSpot> helicopterMountSpot;

  void Init() override;
  void StartTask() override {
    if (helicopterMountSpot)
      helicopterMountSpot->OnHelicopterLandedEnd.Add(this, &WaitHelicopterLandedISpotIDTask::Spot_OnHelicopterLandedEnd);
  }
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Spot_OnHelicopterLandedEnd(::Core::TrafficSystem::HelicopterMountSpot*) {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() {
    if (helicopterMountSpot)
      helicopterMountSpot->OnHelicopterLandedEnd.Remove(this, &WaitHelicopterLandedISpotIDTask::Spot_OnHelicopterLandedEnd);
  }
};

}  // namespace Core::TaskSystem::Tasks
