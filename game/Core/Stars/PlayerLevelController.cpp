/*
 * Tracks the player's stars and level. Stars can wait in a buffer inside the global save until
 * ValidateBuffer moves them into this controller's own saved progress. The level is not stored
 * there but computed from progress through LevelUpData; lastLevel remembers the level last
 * announced, and a difference between the two triggers LevelUp. Init must run first, as it loads
 * the save and sets lastLevel.
 */
#include "game/Core/Stars/PlayerLevelController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Stars {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::SceneLoader;
using ::Infrastructure::Services::Service;

void PlayerLevelController::Init(::Core::Characters::Player::Hero* owner) {
  Service::SetTo(levelModifiersController);
  Service::SetTo(levelUpData);
  globalData = Service::Has<GlobalData>() ? Service::Get<GlobalData>() : nullptr;
  // Removed before the loader is looked up again, so a second Init does not leave a double
  // subscription.
  if (sceneLoader) sceneLoader->OnLocationLoadEnd.RemoveAll(this);
  sceneLoader = Service::Has<SceneLoader>() ? Service::Get<SceneLoader>() : nullptr;
  hero = Engine::Ptr<::Core::Characters::Player::Hero>(owner);
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  // Needs both the level table and the loaded save. Set before the buffer is emptied, so loaded
  // progress announces nothing while buffered stars can still raise the level.
  lastLevel = CurrentLevel();
  ValidateBuffer();
  if (sceneLoader) sceneLoader->OnLocationLoadEnd.Add(this, &PlayerLevelController::SceneLoader_OnLocationLoadEnd);
}

void PlayerLevelController::OnDestroy() {
  if (sceneLoader) sceneLoader->OnLocationLoadEnd.RemoveAll(this);
  sceneLoader = nullptr;
}

void PlayerLevelController::SceneLoader_OnLocationLoadEnd(LocationKey /*key*/) { ValidateBuffer(); }

GlobalData* PlayerLevelController::Global() const {
  // Looked up again as long as the service is missing, so it may be registered after Init.
  if (!globalData && Service::Has<GlobalData>()) globalData = Service::Get<GlobalData>();
  return globalData;
}

int PlayerLevelController::CurrentLevel() const {
  if (!levelUpData) return 1;
  if (const LevelData* row = levelUpData->GetDataForProgress(saveData.progress)) return row->level;
  // Past the end of the table the player stays at its last level.
  const LevelData* last = levelUpData->GetLastLevelData();
  return last ? last->level : 1;
}

const LevelData* PlayerLevelController::GetLevelData() const {
  return levelUpData ? levelUpData->GetDataForLevel(CurrentLevel()) : nullptr;
}

int PlayerLevelController::BufferedStars() const {
  auto* global = Global();
  return global ? global->saveData->savedStars.value() : 0;
}

void PlayerLevelController::CorrectBufferedStars(int difference) {
  auto* global = Global();
  if (!global || difference == 0) return;
  auto& buffer = global->saveData->savedStars;
  // Summed in 64 bits so it cannot overflow, then held between 0 and the int maximum: a buffer of
  // 3 corrected by -5 becomes 0.
  const int64_t corrected = static_cast<int64_t>(buffer.value()) + difference;
  buffer.SetValue(static_cast<int>(std::clamp<int64_t>(corrected, 0, std::numeric_limits<int>::max())));
}

void PlayerLevelController::ValidateBuffer() {
  if (auto* global = Global()) {
    auto& buffer = global->saveData->savedStars;
    if (buffer.value() > 0) {
      // The count is passed by value, so AddProgress can lower the buffer without changing how
      // much it adds.
      AddProgress(buffer.value());
      buffer.SetValue(0);
    }
  }
  // False without a level table, which is why levelUpData needs no check below.
  if (!IsLevelUpDue()) return;
  // Only a row that holds the progress can be levelled up to; past the table nothing is forced.
  const LevelData* row = levelUpData->GetDataForProgress(saveData.progress);
  if (!row) return;
  const LevelData target = *row;
  saveData.progress = target.minProgress;
  Save();
  SetLevel(target, true);
}

void PlayerLevelController::AddProgressToBuffer(int stars) {
  if (stars <= 0) return;
  // Stars already waiting are credited first, so the buffer then holds just the new ones: with 5
  // waiting and 3 added, 5 go to progress and 3 wait.
  ValidateBuffer();
  if (auto* global = Global()) {
    auto& buffer = global->saveData->savedStars;
    buffer.SetValue(buffer.value() + stars);
  }
}

void PlayerLevelController::AddProgress(int value) {
  if (auto* global = Global()) {
    auto& buffer = global->saveData->savedStars;
    // Taken out before progress grows, so the same stars are not counted twice by
    // IsLevelUpProceed. With progress 8 and 5 buffered, adding 5 leaves 0 buffered and progress
    // 13.
    if (buffer.value() > 0) buffer.SetValue(buffer.value() - std::min(buffer.value(), value));
  }
  saveData.progress += value;
  Save();
  // Several levels gained at once make a single LevelUp: with limits 10, 25 and 45, going from 8
  // to 28 announces level 3 directly.
  if (IsLevelUpDue()) LevelUp(true);
  OnProgressChanged.Invoke(saveData.progress);
}

bool PlayerLevelController::IsLevelUpDue() const {
  if (!levelUpData) return false;
  const LevelData* row = levelUpData->GetDataForLevel(lastLevel);
  // The last comparison stops repeats at the end of the table, where progress stays above the
  // limit but CurrentLevel no longer rises.
  return row && saveData.progress >= row->maxProgress && CurrentLevel() > lastLevel;
}

void PlayerLevelController::LevelUp(bool isShowLevelUpEffects) {
  Save();
  lastLevelUpTime = Engine::Time::time();
  const int level = CurrentLevel();
  if (isShowLevelUpEffects) {
    if (hero)
      if (auto* animator = hero->AnimatorController()) animator->PlayLevelUpAnimation();
    if (levelModifiersController) levelModifiersController->ShowLevelUpUI(level);
  }
  // Listeners run before playerLevel and lastLevel are updated, so both still hold the earlier
  // level during this call.
  OnLevelChanged.Invoke(level);
  if (auto* global = Global()) global->saveData->playerLevel.SetValue(level);
  lastLevel = level;
}

// Also serves moves to a lower level, since LevelUp takes whatever level the new progress gives.
// LevelUp saves the progress set here.
void PlayerLevelController::SetLevel(const LevelData& row, bool isShowLevelUpEffects) {
  saveData.progress = row.minProgress;
  OnProgressChanged.Invoke(saveData.progress);
  LevelUp(isShowLevelUpEffects);
}

void PlayerLevelController::SetLevel(int level, bool isShowLevelUpEffects) {
  const LevelData* row = levelUpData ? levelUpData->GetDataForLevel(level) : nullptr;
  if (!row) {
    Engine::Log::Warning("The level table has no level " + std::to_string(level) + "; the player's level stays.", this);
    return;
  }
  // SetLevel takes the row by reference and raises events; a copy stays valid even if a listener
  // changes the table.
  const LevelData copy = *row;
  SetLevel(copy, isShowLevelUpEffects);
}

void PlayerLevelController::SetLevelStars(int starsCount, bool isShowLevelUpEffects) {
  const LevelData* row = nullptr;
  if (levelUpData) {
    row = levelUpData->GetDataForProgress(starsCount);
    // A count beyond the table falls back to the last row.
    if (!row) row = levelUpData->GetLastLevelData();
  }
  if (!row) {
    Engine::Log::Warning("The level table is empty; the player's stars stay.", this);
    return;
  }
  const LevelData copy = *row;
  SetLevel(copy, isShowLevelUpEffects);
}

bool PlayerLevelController::IsLevelUpProceed() const {
  if (levelUpData)
    if (const LevelData* row = levelUpData->GetDataForProgress(saveData.progress))
      if (saveData.progress + BufferedStars() >= row->maxProgress) return true;
  // Otherwise true only for a short time after the latest LevelUp, 0.5 on the engine clock.
  return lastLevelUpTime > Engine::Time::time() - 0.5f;
}

void PlayerLevelController::Save() const { SaveLoadSystem::Save(uniqueID, saveData); }

}  // namespace Core::Stars
