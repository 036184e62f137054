#pragma once
// Waits until a piece of equipment stands at a level with no upgrade running. An upgrade that
// reaches the level announces its display before its completion; the step completes on whichever
// of the two it hears first.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core {
class UpgradableStuff;
}

namespace Core::TaskSystem::Tasks {

class WaitStuffUpgradeCompleteTask : public BasicTask {
 public:
  Engine::Ptr<::Core::UpgradableStuff> upgradableStuff;
  int upgradeLevel = 1;

  void OnValidate() override {}
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  bool IsLevelReached() const;
  bool IsBelowLevel() const;
  void UpgradableStuff_onStuffDisplayed(bool isDisplayed);
  void UpgradableStuff_onUpgradeComplete(int stars);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
