/*
 * Subscribes to the equipment's upgrade-start event and completes on the first one heard; without
 * equipment the step does not complete by itself.
 */
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitStuffUpgradeStartTask.h"

#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core::TaskSystem::Tasks {

void WaitStuffUpgradeStartTask::StartTask() {
  if (upgradableStuff) upgradableStuff->onUpgradeStart.Add(this, &WaitStuffUpgradeStartTask::UpgradableStuff_onUpgradeStart);
}

void WaitStuffUpgradeStartTask::UpgradableStuff_onUpgradeStart() {
  // Unsubscribing first makes this a one-shot wait, so later upgrades find no handler.
  Unsubscribe();
  RaiseComplete();
}

void WaitStuffUpgradeStartTask::Unsubscribe() {
  if (upgradableStuff) upgradableStuff->onUpgradeStart.Remove(this, &WaitStuffUpgradeStartTask::UpgradableStuff_onUpgradeStart);
}

}  // namespace Core::TaskSystem::Tasks
