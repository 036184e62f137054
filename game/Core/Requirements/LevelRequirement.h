#pragma once
// Met once the player's star progress reaches `requiredStars`.
#include <string>

#include "engine/core/Object.h"
#include "game/Core/Requirements/RequirementBase.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/PlayerLevelController.h"

namespace Core::Requirements {

class LevelRequirement : public RequirementBase {
 public:
  int requiredStars = 0;
  std::string descriptionFormat = "REACH\nLEVEL {0}";

  // Fetched on first use: the level table, and the level controller of the game factory's player.
  Core::Stars::LevelUpData* levelUpData = nullptr;
  Engine::Ptr<Core::Stars::PlayerLevelController> levelController;

  ~LevelRequirement() override;

  Engine::Event<RequirementBase*>& OnRequirementMet() override { return onRequirementMet; }
  // Subscribes to level changes on every unmet check.
  bool IsRequirementMet() override;
  // The format with the level whose row holds `requiredStars`.
  std::string Description() override;

 private:
  void LevelController_OnLevelChanged(int level);
  Core::Stars::PlayerLevelController* LevelController();

  Engine::Event<RequirementBase*> onRequirementMet;
};

}  // namespace Core::Requirements
