#pragma once
// Waits until the player's star progress reaches a count: at start, or on the first progress
// change that reaches it.
#include "game/Core/TaskSystem/Tasks/Progression_Task/PlayerLevelWaits.h"

namespace Core::TaskSystem::Tasks {

class WaitStarsTask : public PlayerLevelWaitTask {
 public:
  int requiredStars = 0;

 protected:
  int Threshold() const override { return requiredStars; }
  int CurrentValue(const ::Core::Stars::PlayerLevelController& levels) const override { return levels.CurrentProgress(); }
  Engine::Event<int>& WatchedEvent(::Core::Stars::PlayerLevelController& levels) const override {
    return levels.OnProgressChanged;
  }
};

}  // namespace Core::TaskSystem::Tasks
