#pragma once
// Waits until the player reaches a level: at start, or on the first level change that reaches it.
#include "game/Core/TaskSystem/Tasks/Progression_Task/PlayerLevelWaits.h"

namespace Core::TaskSystem::Tasks {

class WaitPlayerLevelTask : public PlayerLevelWaitTask {
 public:
  int requiredLevel = 999;

 protected:
  int Threshold() const override { return requiredLevel; }
  int CurrentValue(const ::Core::Stars::PlayerLevelController& levels) const override { return levels.CurrentLevel(); }
  Engine::Event<int>& WatchedEvent(::Core::Stars::PlayerLevelController& levels) const override { return levels.OnLevelChanged; }
};

}  // namespace Core::TaskSystem::Tasks
