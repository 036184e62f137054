#include "game/Core/Requirements/LevelRequirement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Requirements {

LevelRequirement::~LevelRequirement() {
  if (levelController) levelController->OnLevelChanged.RemoveAll(this);
}

Core::Stars::PlayerLevelController* LevelRequirement::LevelController() {
  if (!levelController) {
    auto player = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GameFactory>()->Player();
    if (player) levelController = player->GetComponent<Core::Stars::PlayerLevelController>();
  }
  return levelController.get();
}

bool LevelRequirement::IsRequirementMet() {
  Core::Stars::PlayerLevelController* controller = LevelController();
  if (!controller) {
    Engine::Log::Warning("The player has no level controller yet; the level requirement is unmet.");
    return false;
  }
  const int progress = controller->CurrentProgress();
  if (progress < requiredStars) controller->OnLevelChanged.Add(this, &LevelRequirement::LevelController_OnLevelChanged);
  return progress >= requiredStars;
}

void LevelRequirement::LevelController_OnLevelChanged(int /*level*/) {
  Core::Stars::PlayerLevelController* controller = levelController.get();
  if (!controller || controller->CurrentProgress() < requiredStars) return;
  controller->OnLevelChanged.Remove(this, &LevelRequirement::LevelController_OnLevelChanged);
  onRequirementMet.Invoke(this);
}

std::string LevelRequirement::Description() {
  if (!levelUpData) levelUpData = ::Infrastructure::Services::Service::Get<Core::Stars::LevelUpData>();
  const Core::Stars::LevelData* row = levelUpData->GetDataForProgress(requiredStars);
  if (!row) {
    // Past the table: show the last level rather than fail.
    Engine::Log::Warning("Required stars " + std::to_string(requiredStars) + " lie beyond the level table.");
    row = levelUpData->levelsData.empty() ? nullptr : &levelUpData->levelsData.back();
  }
  return Engine::Format(descriptionFormat, row ? row->level : 1);
}

}  // namespace Core::Requirements
