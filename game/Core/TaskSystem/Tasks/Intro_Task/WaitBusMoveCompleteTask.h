#pragma once
// Waits until the bus reaches the end of its path. It listens from the controller's wake-up, not
// from its start, so an arrival while the step is current but still waiting for its requirements
// completes it. It listens once: an arrival before the step became current uses the subscription
// up and leaves the step waiting.
// With its arrival scene given, a step that becomes current with no bus on its way and no arrival
// seen in this run plays that scene itself: a list resumed after the bus set off but before it
// arrived (the game closed during the drive) would otherwise wait for a bus that never comes.
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"
#include "game/Core/TrafficSystem/Bus/BusController.h"

namespace Core::TaskSystem::Tasks {

class WaitBusMoveCompleteTask : public BasicTask {
 public:
  Engine::Ptr<::Core::TrafficSystem::Bus> bus;
  // Optional: the scene that brings the bus, played again when no bus is coming.
  Engine::Ptr<::Core::TrafficSystem::BusController> arrivalScene;

  void Init() override {
    arrived_ = false;
    if (bus) bus->OnMoveComplete.Add(this, &WaitBusMoveCompleteTask::Bus_OnMoveComplete);
  }
  void StartTask() override;
  void CompleteTaskImmediately() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Bus_OnMoveComplete(::Core::TrafficSystem::Bus*) {
    arrived_ = true;
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() {
    if (bus) bus->OnMoveComplete.Remove(this, &WaitBusMoveCompleteTask::Bus_OnMoveComplete);
  }
  bool arrived_ = false;
};

}  // namespace Core::TaskSystem::Tasks
