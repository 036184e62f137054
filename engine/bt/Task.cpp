/*
 * Drives a task's run, pairing OnStart with OnEnd.
 */
#include "engine/bt/Task.h"

namespace Engine::Bt {

const char* ToString(TaskStatus status) {
  switch (status) {
    case TaskStatus::Inactive: return "Inactive";
    case TaskStatus::Failure: return "Failure";
    case TaskStatus::Success: return "Success";
    case TaskStatus::Running: return "Running";
  }
  return "Inactive";
}

TaskStatus Task::Tick() {
  if (status_ != TaskStatus::Running) OnStart();
  TaskStatus result = OnUpdate();
  // An update that answers Inactive counts as still running.
  if (result != TaskStatus::Success && result != TaskStatus::Failure) result = TaskStatus::Running;
  // Stored before OnEnd, which can then read how the run ended.
  status_ = result;
  if (result != TaskStatus::Running) OnEnd();
  return result;
}

void Task::Abort() {
  if (status_ != TaskStatus::Running) return;
  // Children end before their parent does.
  AbortChildren();
  status_ = TaskStatus::Inactive;
  OnEnd();
}

}  // namespace Engine::Bt
