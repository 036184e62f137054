#pragma once
// What the level and star waits share: the level controller of the player the game factory made,
// a threshold reached at start or by the first value the watched event carries.
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class PlayerLevelWaitTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Stars::PlayerLevelController> playerLevelController;

  void OnValidate() override {}
  void Init() override;
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 protected:
  virtual int Threshold() const = 0;
  virtual int CurrentValue(const ::Core::Stars::PlayerLevelController& levels) const = 0;
  virtual Engine::Event<int>& WatchedEvent(::Core::Stars::PlayerLevelController& levels) const = 0;

 private:
  // A lower value is ignored and the wait goes on listening.
  void PlayerLevelController_OnValueChanged(int value);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
