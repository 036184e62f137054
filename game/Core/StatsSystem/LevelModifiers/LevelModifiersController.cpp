/*
 * Offers stat bonuses at a level-up, records which one a level got, and gives a default to levels
 * without a record. The player's creation leads to Start, which loads the record and subscribes to
 * location loads, and each load runs the default pass. Separately, ShowLevelUpUI listens to the
 * choices it offers, and the first one applied goes into the record. Both paths share saveData, so
 * a level settled by one is seen by the other.
 */
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"

#include "engine/core/Log.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::StatsSystem::LevelModifiers {

using Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::LevelUpsUIProvider;
using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::SceneLoader;
using ::Infrastructure::Services::Service;

LevelModifierBase* LevelModifiersLinePart::GetModifierByIndex(int index) const {
  switch (index) {
    case 0: return firstModifier.get();
    case 1: return secondModifier.get();
    case 2: return rvModifier.get();
    default: return nullptr;
  }
}

bool LevelModifiersLinePart::HasModifier(const LevelModifierBase* modifier) const {
  return modifier && (firstModifier.get() == modifier || secondModifier.get() == modifier || rvModifier.get() == modifier);
}

// A modifier outside the line gives 0, the same as the first one, so call HasModifier before this
// where the difference matters.
int LevelModifiersLinePart::GetModifierIndex(const LevelModifierBase* modifier) const {
  if (modifier && firstModifier.get() == modifier) return 0;
  if (modifier && secondModifier.get() == modifier) return 1;
  if (modifier && rvModifier.get() == modifier) return 2;
  return 0;
}

namespace {
// Adding n brings a negative remainder back into range: with 3 entries, index 4 gives 1 and index
// -1 gives (-1 + 3) % 3 = 2. A count of 0 would divide by zero, so the list must be checked for
// entries first.
int Cycle(int index, size_t count) {
  const int n = static_cast<int>(count);
  return ((index % n) + n) % n;
}
bool Enabled() { return Orvanta::remoteConfig().IsLevelUpModifiersEnabled; }
}  // namespace

LevelModifiersController::~LevelModifiersController() {
  DropChoiceSubscriptions();
  // The window's event is static and outlives this asset.
  LevelUpsUIProvider::OnLevelUpModifierUI_Hide.RemoveAll(this);
  if (gameFactory) gameFactory->OnPlayerCreated.RemoveAll(this);
  if (sceneLoader) sceneLoader->OnLocationLoadEnd.RemoveAll(this);
}

void LevelModifiersController::OnServiceCreated() {
  if (!Service::Has<GameFactory>()) {
    Engine::Log::Warning("LevelModifiersController finds no GameFactory; level-up bonuses get no default pass.");
    return;
  }
  gameFactory = Service::Get<GameFactory>();
  // Removing first keeps a repeated call from subscribing twice.
  gameFactory->OnPlayerCreated.RemoveAll(this);
  gameFactory->OnPlayerCreated.Add(this, &LevelModifiersController::GameFactory_OnPlayerCreated);
}

void LevelModifiersController::GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero) {
  if (gameFactory) gameFactory->OnPlayerCreated.RemoveAll(this);
  SceneLoader* loader = Service::Has<SceneLoader>() ? Service::Get<SceneLoader>() : nullptr;
  Start(loader, hero ? hero->LevelController() : nullptr);
}

void LevelModifiersController::Start(SceneLoader* loader, ::Core::Stars::PlayerLevelController* levels) {
  if (sceneLoader) sceneLoader->OnLocationLoadEnd.RemoveAll(this);
  sceneLoader = Engine::Ptr<SceneLoader>(loader);
  playerLevelController = Engine::Ptr<::Core::Stars::PlayerLevelController>(levels);
  // The record has to be in place before a location load can start the default pass, which treats
  // a level without a record as unsettled.
  LoadSave();
  LevelUpsUIProvider::OnLevelUpModifierUI_Hide.RemoveAll(this);
  LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Add(this, &LevelModifiersController::OnChoiceWindowHidden);
  if (!sceneLoader) {
    Engine::Log::Warning("LevelModifiersController finds no SceneLoader; level-up bonuses get no default pass.");
    return;
  }
  sceneLoader->OnLocationLoadEnd.Add(this, &LevelModifiersController::SceneLoader_OnLocationLoadEnd);
}

void LevelModifiersController::SceneLoader_OnLocationLoadEnd(LocationKey /*key*/) {
  if (!playerLevelController) {
    Engine::Log::Warning("LevelModifiersController has no player level; the default pass is skipped.");
    return;
  }
  ApplyDefaultModifiers(playerLevelController->CurrentLevel());
}

void LevelModifiersController::LoadSave() { saveData = SaveLoadSystem::Load<SaveData>(uniqueID); }

const LevelModifiersLinePart* LevelModifiersController::LineFor(int levelIndex) const {
  if (levelModifiersData.empty()) return nullptr;
  return &levelModifiersData[static_cast<size_t>(Cycle(levelIndex, levelModifiersData.size()))];
}

// The pointer leads into the vector and is valid only until the next push_back.
LevelModifiersController::SelectedModifier* LevelModifiersController::FindRecord(int levelIndex) {
  for (auto& record : saveData.selectedModifiers)
    if (record.level == levelIndex) return &record;
  return nullptr;
}

void LevelModifiersController::ShowLevelUpUI(int level) {
  // Holds the level itself, not an index: level 5 is kept as 5 here and recorded under index 4.
  levelIndexToSelect = level;
  DropChoiceSubscriptions();
  levelModifiersToSelect.clear();
  if (!Enabled()) {
    LevelUpsUIProvider::Init(level, {});
    LevelUpsUIProvider::Show();
    return;
  }
  const LevelModifiersLinePart* line = LineFor(level - 1);
  if (!line) {
    Engine::Log::Warning("LevelModifiersController has no lines of level-up choices: level " + std::to_string(level) +
                         " offers none.");
    LevelUpsUIProvider::Init(level, levelModifiersToSelect);
    LevelUpsUIProvider::Show();
    return;
  }
  // Empty slots are dropped, so a position in the list is not a slot number: with no second
  // modifier, slots 0 and 2 sit at positions 0 and 1. The slot of a pick is therefore looked up in
  // the line again.
  for (int slot = 0; slot < 3; ++slot)
    if (LevelModifierBase* choice = line->GetModifierByIndex(slot)) levelModifiersToSelect.push_back(choice);
  for (LevelModifierBase* choice : levelModifiersToSelect) {
    choice->OnModifierApplied.Add(this, &LevelModifiersController::Choice_OnModifierApplied);
    subscribed_.push_back(choice);
  }
  LevelUpsUIProvider::Init(level, levelModifiersToSelect);
  LevelUpsUIProvider::Show();
}

void LevelModifiersController::DropChoiceSubscriptions() {
  for (LevelModifierBase* choice : subscribed_)
    choice->OnModifierApplied.Remove(this, &LevelModifiersController::Choice_OnModifierApplied);
  subscribed_.clear();
}

void LevelModifiersController::Choice_OnModifierApplied(Stats::StatModifier* modifier) {
  // The default pass applies bonuses of its own; only a pick in the window settles the level.
  if (applyingDefaults_) return;
  // Unsubscribing before anything else lets one pick settle the level; later applies of the other
  // offered choices are no longer heard.
  DropChoiceSubscriptions();
  const LevelModifiersLinePart* line = LineFor(levelIndexToSelect - 1);
  const int slot = line ? line->GetModifierIndex(dynamic_cast<LevelModifierBase*>(modifier)) : 0;
  if (SelectedModifier* record = FindRecord(levelIndexToSelect - 1)) {
    // A level chosen again (its default came first): the earlier bonus goes.
    if (LevelModifierBase* earlier = LineFor(record->level)->GetModifierByIndex(record->selectedModifier))
      earlier->RevertModifier();
    record->selectedModifier = slot;
  } else {
    saveData.selectedModifiers.push_back({levelIndexToSelect - 1, slot});
  }
  Save();
}

void LevelModifiersController::ApplyDefaultModifiers(int currentLevel) {
  if (!Enabled()) return;
  if (levelModifiersData.empty() || defaultModifiersLine.empty()) {
    Engine::Log::Warning("LevelModifiersController needs lines and a default line for its default bonuses; none given.");
    return;
  }
  applyingDefaults_ = true;
  // Levels count from 1 and indexes from 0, so level 3 covers indexes 0, 1 and 2, the current
  // level included.
  for (int i = 0; i < currentLevel; ++i) {
    if (FindRecord(i)) continue;
    LevelModifierBase* d = defaultModifiersLine[static_cast<size_t>(Cycle(i, defaultModifiersLine.size()))].get();
    const LevelModifiersLinePart& line = *LineFor(i);
    // A default that is empty or not among this line's three choices gives way to the line's first
    // modifier, recorded as slot 0.
    LevelModifierBase* bonus = line.HasModifier(d) ? d : line.firstModifier.get();
    // This count must come before the push_back below, since the new entry would itself count as
    // giving out the bonus and lower the result by one.
    const bool held = bonus && HeldBeyondRecord(*bonus) > 0;
    saveData.selectedModifiers.push_back({i, line.HasModifier(d) ? line.GetModifierIndex(d) : 0});
    if (!bonus) {
      Engine::Log::Warning("Level index " + std::to_string(i) + " has no default bonus in its line; it is recorded without one.");
    } else if (held) {
      Engine::Log::Warning(
          "Level index " + std::to_string(i) + " is missing from \"" + uniqueID +
          "\" but its stat already holds its bonus; the level is recorded and the bonus not added again.");
    } else {
      bonus->ApplyModifier();
    }
  }
  applyingDefaults_ = false;
  Save();
}

// Counts equal modifiers on the stat and takes off one for each record that accounts for one. If
// the stat holds 2 and the records explain 1, the result is 1 and the next missing level is only
// recorded; with that entry added, the following one gets 2 - 2 = 0 and its bonus is applied. The
// result is negative when the stat holds fewer than the records say.
int LevelModifiersController::HeldBeyondRecord(const LevelModifierBase& bonus) const {
  if (!bonus.addToStat || !bonus.modifierToAdd) return 0;
  const Stats::ModifierBase& modifier = *bonus.modifierToAdd;
  int held = 0;
  for (const auto& entry : *bonus.addToStat->activeModifiers)
    if (entry && entry->Equals(modifier)) ++held;
  for (const auto& record : saveData.selectedModifiers) {
    const LevelModifiersLinePart* line = LineFor(record.level);
    const LevelModifierBase* given = line ? line->GetModifierByIndex(record.selectedModifier) : nullptr;
    // Stats are matched by identity but modifiers by Equals, so two separate bonus assets with
    // equal modifiers on one stat count as the same.
    if (given && given->addToStat.get() == bonus.addToStat.get() && given->modifierToAdd &&
        given->modifierToAdd->Equals(modifier))
      --held;
  }
  return held;
}

void LevelModifiersController::Save() const { SaveLoadSystem::Save(uniqueID, saveData); }

}  // namespace Core::StatsSystem::LevelModifiers
