/*
 * Subscribes to both built events of a part in Init, so StartTask only has to test for a part that
 * is built already. Either event completes the step through its own handler. Destruction removes
 * what is still attached.
 */
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBusinessPartCompleteTask.h"

namespace Core::TaskSystem::Tasks {

void WaitBusinessPartCompleteTask::Init() {
  if (!targetBuildingPart) return;
  targetBuildingPart->onBuildComplete.Add(this, &WaitBusinessPartCompleteTask::BuildingPart_OnBuildComplete);
  targetBuildingPart->onBuildCompleteImmediately.Add(this, &WaitBusinessPartCompleteTask::BuildingPart_OnBuildCompleteImmediately);
}

void WaitBusinessPartCompleteTask::StartTask() {
  // With checkAlreadyCompleted off, or with the part unfinished, the start call does nothing and
  // completion is left to the events.
  if (checkAlreadyCompleted && targetBuildingPart && targetBuildingPart->IsBuildCompleted()) RaiseComplete();
}

void WaitBusinessPartCompleteTask::BuildingPart_OnBuildComplete(BuildingPart* part) {
  part->onBuildComplete.Remove(this, &WaitBusinessPartCompleteTask::BuildingPart_OnBuildComplete);
  RaiseComplete();
}

void WaitBusinessPartCompleteTask::BuildingPart_OnBuildCompleteImmediately(BuildingPart* part) {
  part->onBuildCompleteImmediately.Remove(this, &WaitBusinessPartCompleteTask::BuildingPart_OnBuildCompleteImmediately);
  RaiseComplete();
}

// A handler that has run removed only itself, so the other one may still be attached here.
void WaitBusinessPartCompleteTask::ManualOnDestroy() {
  if (!targetBuildingPart) return;
  targetBuildingPart->onBuildComplete.Remove(this, &WaitBusinessPartCompleteTask::BuildingPart_OnBuildComplete);
  targetBuildingPart->onBuildCompleteImmediately.Remove(this, &WaitBusinessPartCompleteTask::BuildingPart_OnBuildCompleteImmediately);
}

}  // namespace Core::TaskSystem::Tasks
