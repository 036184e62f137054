#include "game/Core/TaskSystem/Tasks/Location_Task/WaitLocationLoadTriggerTask.h"

#include "game/Core/Locations/General/LocationLoadTrigger.h"

namespace Core::TaskSystem::Tasks {

void WaitLocationLoadTriggerTask::StartTask() {
  for (const auto& trigger : locationLoadTriggers) {
    if (trigger) trigger->OnLocationLoadStart.Add(this, &WaitLocationLoadTriggerTask::LocationLoadTrigger_OnLocationLoadStart);
  }
}

void WaitLocationLoadTriggerTask::LocationLoadTrigger_OnLocationLoadStart(LocationKey) {
  Unsubscribe();
  RaiseComplete();
}

// Triggers already destroyed with their location read as absent and are passed over.
void WaitLocationLoadTriggerTask::Unsubscribe() {
  for (const auto& trigger : locationLoadTriggers) {
    if (trigger) trigger->OnLocationLoadStart.Remove(this, &WaitLocationLoadTriggerTask::LocationLoadTrigger_OnLocationLoadStart);
  }
}

}  // namespace Core::TaskSystem::Tasks
