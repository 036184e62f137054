#pragma once
// Waits, from its start, until the helicopter has finished landing on the pad with an id. An id no
// pad has leaves nothing to watch, and the step waits for ever.
//
// The kind's name is "WaitHelicopterLandedІSpotIDTask", its 21st letter the Cyrillic І (U+0406);
// the identifier spells it with the Latin I.
#include <string>

#include "game/Core/TaskSystem/Tasks/Vehicle_Task/WaitHelicopterLandedTask.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"

namespace Core::TaskSystem::Tasks {

class WaitHelicopterLandedISpotIDTask : public WaitSpotLandedTaskBase {
 public:
  static constexpr const char* kKindName = "WaitHelicopterLanded\u0406SpotIDTask";

  std::string targetSpotID;
  Engine::Ptr<::Core::TrafficSystem::HelicopterSpotsController> helicopterSpotsController;
  Engine::Ptr<::Core::TrafficSystem::HelicopterMountSpot> helicopterMountSpot;

  void Init() override;

 protected:
  ::Core::TrafficSystem::HelicopterMountSpot* WatchedSpot() const override { return helicopterMountSpot.get(); }
};

}  // namespace Core::TaskSystem::Tasks
