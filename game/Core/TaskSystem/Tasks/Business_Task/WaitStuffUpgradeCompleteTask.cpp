/*
 * Compares the equipment's current upgrade with the awaited level, first at start and then on each
 * display or completion event. The start test also demands that no upgrade is running, while the
 * event handlers look at the level alone.
 */
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitStuffUpgradeCompleteTask.h"

#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core::TaskSystem::Tasks {

bool WaitStuffUpgradeCompleteTask::IsLevelReached() const {
  const auto* upgrade = upgradableStuff->CurrentUpgrade();
  return !upgradableStuff->IsUpgradeProceed() && upgrade && upgrade->level >= upgradeLevel;
}

// Not the opposite of IsLevelReached: with level 2 awaited, equipment at level 2 with an upgrade
// running is neither reached nor below. No current upgrade counts as below.
bool WaitStuffUpgradeCompleteTask::IsBelowLevel() const {
  const auto* upgrade = upgradableStuff->CurrentUpgrade();
  return !upgrade || upgrade->level < upgradeLevel;
}

void WaitStuffUpgradeCompleteTask::StartTask() {
  if (!upgradableStuff) return;
  if (IsLevelReached()) {
    RaiseComplete();
    return;
  }
  upgradableStuff->onUpgradeComplete.Add(this, &WaitStuffUpgradeCompleteTask::UpgradableStuff_onUpgradeComplete);
  upgradableStuff->onStuffDisplayed.Add(this, &WaitStuffUpgradeCompleteTask::UpgradableStuff_onStuffDisplayed);
}

void WaitStuffUpgradeCompleteTask::UpgradableStuff_onStuffDisplayed(bool isDisplayed) {
  if (!isDisplayed) return;
  if (IsBelowLevel()) {
    // A display below the awaited level says nothing more; the completion event still counts.
    upgradableStuff->onStuffDisplayed.Remove(this, &WaitStuffUpgradeCompleteTask::UpgradableStuff_onStuffDisplayed);
    return;
  }
  // The subscriptions are left in place here; CompleteTask and ManualOnDestroy remove them.
  RaiseComplete();
}

void WaitStuffUpgradeCompleteTask::UpgradableStuff_onUpgradeComplete(int) {
  // A completion below the awaited level keeps the handler for the next one: awaiting 3, level 2
  // is passed over.
  if (IsBelowLevel()) return;
  upgradableStuff->onUpgradeComplete.Remove(this, &WaitStuffUpgradeCompleteTask::UpgradableStuff_onUpgradeComplete);
  RaiseComplete();
}

void WaitStuffUpgradeCompleteTask::Unsubscribe() {
  if (!upgradableStuff) return;
  upgradableStuff->onUpgradeComplete.Remove(this, &WaitStuffUpgradeCompleteTask::UpgradableStuff_onUpgradeComplete);
  upgradableStuff->onStuffDisplayed.Remove(this, &WaitStuffUpgradeCompleteTask::UpgradableStuff_onStuffDisplayed);
}

}  // namespace Core::TaskSystem::Tasks
