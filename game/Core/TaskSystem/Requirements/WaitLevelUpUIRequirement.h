#pragma once
// Holds a step back while the player's level-up is in progress, until the level-up window hides.
#include "game/Core/TaskSystem/Requirements/WaitWindowRequirement.h"

namespace Core::TaskSystem::Requirements {

class WaitLevelUpUIRequirement : public WaitWindowRequirement {
 protected:
  bool IsWindowUp() const override;
  void ListenForWindowGone() override;
  void StopListening() override;

 private:
  void LevelUpsUIProvider_OnLevelUpModifierUI_Hide() { WindowGone(); }
};

}  // namespace Core::TaskSystem::Requirements
