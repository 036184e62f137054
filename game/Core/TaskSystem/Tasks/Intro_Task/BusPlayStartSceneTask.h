#pragma once
// Starts the bus that brings the player into the city and lets the list go on at once; a following
// wait on the bus holds the list until it has arrived.
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TrafficSystem/Bus/BusController.h"

namespace Core::TaskSystem::Tasks {

class BusPlayStartSceneTask : public BasicTask {
 public:
  Engine::Ptr<::Core::TrafficSystem::BusController> busController;

  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks
