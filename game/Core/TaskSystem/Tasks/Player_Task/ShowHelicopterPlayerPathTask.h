#pragma once
// The guide line to a helicopter pad, found by its id when the list wakes.
#include <string>

#include "game/Core/TaskSystem/Tasks/Player_Task/ShowPlayerPathTask.h"

namespace Core::TrafficSystem {
class HelicopterSpotsController;
class HelicopterMountSpot;
}  // namespace Core::TrafficSystem

namespace Core::TaskSystem::Tasks {

class ShowHelicopterPlayerPathTask : public ShowPlayerPathTask {
 public:
  std::string targetSpotID;
  Engine::Ptr<::Core::TrafficSystem::HelicopterSpotsController> helicopterSpotsController;
  Engine::Ptr<::Core::TrafficSystem::HelicopterMountSpot> helicopterMountSpot;

  void Init() override;

 protected:
  // The pad's boarding area.
  Engine::Transform* PathEnd() const override;
};

}  // namespace Core::TaskSystem::Tasks
