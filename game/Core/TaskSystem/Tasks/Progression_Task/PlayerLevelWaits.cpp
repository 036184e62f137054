#include "game/Core/TaskSystem/Tasks/Progression_Task/PlayerLevelWaits.h"

#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void PlayerLevelWaitTask::Init() {
  auto player = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GameFactory>()->Player();
  playerLevelController = player ? player->LevelController() : nullptr;
}

void PlayerLevelWaitTask::StartTask() {
  if (!playerLevelController) return;
  if (CurrentValue(*playerLevelController) >= Threshold()) {
    RaiseComplete();
    return;
  }
  WatchedEvent(*playerLevelController).Add(this, &PlayerLevelWaitTask::PlayerLevelController_OnValueChanged);
}

void PlayerLevelWaitTask::PlayerLevelController_OnValueChanged(int value) {
  if (value >= Threshold()) RaiseComplete();
}

void PlayerLevelWaitTask::Unsubscribe() {
  if (playerLevelController)
    WatchedEvent(*playerLevelController).Remove(this, &PlayerLevelWaitTask::PlayerLevelController_OnValueChanged);
}

}  // namespace Core::TaskSystem::Tasks
