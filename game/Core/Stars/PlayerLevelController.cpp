#include "game/Core/Stars/PlayerLevelController.h"

#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/Stars/LevelUpData.h"
#include "engine/core/Time.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Stars {

void PlayerLevelController::Init(::Core::Characters::Player::Hero* owner) {
  hero = Engine::Ptr<::Core::Characters::Player::Hero>(owner);
  using ::Infrastructure::Services::Service;
  Service::SetTo(levelModifiersController);
  Service::SetTo(levelUpData);
}

namespace {
::Infrastructure::Services::GlobalData* Global() {
  using ::Infrastructure::Services::Service;
  return Service::Has<::Infrastructure::Services::GlobalData>() ? Service::Get<::Infrastructure::Services::GlobalData>()
                                                                : nullptr;
}
}  // namespace

int PlayerLevelController::CurrentLevel() const {
  const LevelData* row = levelUpData ? levelUpData->GetDataForProgress(saveData.progress) : nullptr;
  return row ? row->level : 1;
}

int PlayerLevelController::BufferedStars() const {
  auto* global = Global();
  return global ? global->saveData->savedStars.value() : 0;
}

void PlayerLevelController::AddProgressToBuffer(int stars) {
  if (stars <= 0) return;
  auto* global = Global();
  if (!global) return;
  auto& buffer = global->saveData->savedStars;
  if (buffer.value() > 0) {
    saveData.progress += buffer.value();
    ::Core::Infrastructure::Saves::SaveLoadSystem::Save(uniqueID, saveData);
    buffer.SetValue(0);
    OnProgressChanged.Invoke(saveData.progress);
  }
  buffer.SetValue(buffer.value() + stars);
}

bool PlayerLevelController::IsLevelUpProceed() const {
  if (Engine::Time::timeAsDouble() - lastLevelUpTime < 0.5) return true;
  const LevelData* row = levelUpData ? levelUpData->GetDataForProgress(saveData.progress) : nullptr;
  return row && saveData.progress + BufferedStars() >= row->maxProgress;
}

}  // namespace Core::Stars
