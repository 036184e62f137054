#pragma once
// Waits, from its start, until the bus sets off along a path.
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"

namespace Core::TaskSystem::Tasks {

class WaitBusMoveStartTask : public BasicTask {
 public:
  Engine::Ptr<::Core::TrafficSystem::Bus> bus;

  void StartTask() override {
    if (bus) bus->OnMoveStart.Add(this, &WaitBusMoveStartTask::Bus_OnMoveStart);
  }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Bus_OnMoveStart(::Core::TrafficSystem::Bus*) {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() {
    if (bus) bus->OnMoveStart.Remove(this, &WaitBusMoveStartTask::Bus_OnMoveStart);
  }
};

}  // namespace Core::TaskSystem::Tasks
