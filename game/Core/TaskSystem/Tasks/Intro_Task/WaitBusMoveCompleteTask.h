#pragma once
// Waits until the bus reaches the end of its path. It listens from the controller's wake-up, not
// from its start, so an arrival while the step is current but still waiting for its requirements
// completes it. It listens once: an arrival before the step became current uses the subscription
// up and leaves the step waiting.
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"

namespace Core::TaskSystem::Tasks {

class WaitBusMoveCompleteTask : public BasicTask {
 public:
  Engine::Ptr<::Core::TrafficSystem::Bus> bus;

  void Init() override {
    if (bus) bus->OnMoveComplete.Add(this, &WaitBusMoveCompleteTask::Bus_OnMoveComplete);
  }
  void CompleteTaskImmediately() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Bus_OnMoveComplete(::Core::TrafficSystem::Bus*) {
    Unsubscribe();
    RaiseComplete();
  }
  void Unsubscribe() {
    if (bus) bus->OnMoveComplete.Remove(this, &WaitBusMoveCompleteTask::Bus_OnMoveComplete);
  }
};

}  // namespace Core::TaskSystem::Tasks
