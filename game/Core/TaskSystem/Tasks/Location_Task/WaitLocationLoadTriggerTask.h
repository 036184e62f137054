#pragma once
// Waits until the player walks into one of the doorways to another location. The step completes
// (and is saved) just before the other location loads, so it counts as done on the way back.
#include <vector>

#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::Locations {
class LocationLoadTrigger;
}

namespace Core::TaskSystem::Tasks {

class WaitLocationLoadTriggerTask : public BasicTask {
 public:
  std::vector<Engine::Ptr<::Core::Locations::LocationLoadTrigger>> locationLoadTriggers;

  void OnValidate() override {}
  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void LocationLoadTrigger_OnLocationLoadStart(LocationKey key);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
