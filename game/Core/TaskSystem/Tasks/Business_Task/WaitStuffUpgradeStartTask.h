#pragma once
// Waits for the next upgrade of a piece of equipment to begin, at any level.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core {
class UpgradableStuff;
}

namespace Core::TaskSystem::Tasks {

class WaitStuffUpgradeStartTask : public BasicTask {
 public:
  Engine::Ptr<::Core::UpgradableStuff> upgradableStuff;

  void OnValidate() override {}
  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void UpgradableStuff_onUpgradeStart();
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
