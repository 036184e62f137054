/*
 * Runs a wait whose subclass supplies the test and the event, while this code owns the two
 * subscriptions.
 */
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBuildingPartTaskBase.h"

namespace Core {

void WaitBuildingPartTaskBase::StartTask() {
  // Without a part the step neither subscribes nor completes.
  if (!buildingPart) return;
  if (IsReached(*buildingPart)) {
    RaiseComplete();
    return;
  }
  WatchedEvent(*buildingPart).Add(this, &WaitBuildingPartTaskBase::BuildingPart_OnEvent);
  buildingPart->onBuildCompleteImmediately.Add(this, &WaitBuildingPartTaskBase::BuildingPart_OnEvent);
}

void WaitBuildingPartTaskBase::BuildingPart_OnEvent(BuildingPart* /*part*/) {
  // Both handlers go before completion, so the part's other event cannot complete the step again.
  Release();
  RaiseComplete();
}

void WaitBuildingPartTaskBase::Release() {
  if (!buildingPart) return;
  WatchedEvent(*buildingPart).Remove(this, &WaitBuildingPartTaskBase::BuildingPart_OnEvent);
  buildingPart->onBuildCompleteImmediately.Remove(this, &WaitBuildingPartTaskBase::BuildingPart_OnEvent);
}

}  // namespace Core
