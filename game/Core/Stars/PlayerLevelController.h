#pragma once
// The player's star progress and level, on the player character. Stars awarded wait in a saved
// buffer ("SavedStars") until they land on the HUD, one point each; stars still buffered at the
// next start or location load are credited then. Reaching a new level plays the hero's level-up
// animation, opens the level-up window, raises OnLevelChanged and records "PlayerLevel".
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/LocationKey.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Core::StatsSystem::LevelModifiers {
class LevelModifiersController;
}
namespace Infrastructure::Services {
class GlobalData;
class SceneLoader;
}

namespace Core::Stars {

using LevelModifiersController = ::Core::StatsSystem::LevelModifiers::LevelModifiersController;
class LevelUpData;
struct LevelData;

class PlayerLevelController : public Engine::Behaviour {
 public:
  struct SaveData {
    int level = 1;  // kept for the format; the progress decides the level
    int progress = 0;

    ENGINE_JSON_FIELDS(SaveData, level, progress)
  };

  std::string uniqueID = "player_level_data";
  SaveData saveData;
  // Game time of the last level-up.
  float lastLevelUpTime = std::numeric_limits<float>::lowest();

  // Raised with the new level after a level-up has been saved.
  Engine::Event<int> OnLevelChanged;
  Engine::Event<int> OnProgressChanged;

  // Called by the hero once its stats have loaded: fetches the level table and the level-up
  // choices (a missing one fails the hero's start-up), loads the record, credits buffered stars
  // and does so again on every location load.
  void Init(::Core::Characters::Player::Hero* owner);

  // The stars credited so far; the setter does not save.
  int CurrentProgress() const { return saveData.progress; }
  void SetCurrentProgress(int progress) { saveData.progress = progress; }
  // The level whose star range holds the progress; past the table the last row's level, 1
  // without a table.
  int CurrentLevel() const;
  // The level reached at the last level-up (at Init, the level then).
  int LastLevel() const { return lastLevel; }
  // The row of CurrentLevel; none without a table.
  const LevelData* GetLevelData() const;

  // A positive amount first credits the stars still buffered, then joins the buffer.
  void AddProgressToBuffer(int stars);
  int BufferedStars() const;
  // Corrects an award buffered in advance that turned out `difference` stars larger (or smaller):
  // the buffer moves by it, never below 0, and nothing it holds is credited.
  void CorrectBufferedStars(int difference);
  // Credits landed stars: lowers the buffer by as many, saves, and levels up (once, however many
  // levels the stars pass) with the level-up effects.
  void AddProgress(int value);
  // Sets the progress to the row's first star and levels up to it.
  void SetLevel(const LevelData& row, bool isShowLevelUpEffects);
  void SetLevel(int level, bool isShowLevelUpEffects);
  // The level whose range holds `starsCount` (the last past the table); the progress becomes its
  // first star, not `starsCount`.
  void SetLevelStars(int starsCount, bool isShowLevelUpEffects);
  // The buffered stars reach the current level's end, or a level-up is under 0.5 s old.
  bool IsLevelUpProceed() const;
  void Save() const;

  void SetLevelTable(LevelUpData* table) { levelUpData = table; }
  ::Core::Characters::Player::Hero* Owner() const { return hero.get(); }
  LevelModifiersController* Modifiers() const { return levelModifiersController; }
  LevelUpData* Levels() const { return levelUpData; }

 protected:
  void OnDestroy() override;

 private:
  ::Infrastructure::Services::GlobalData* Global() const;
  void ValidateBuffer();
  // The progress passed the end of the last level reached, into a later row of the table.
  bool IsLevelUpDue() const;
  void LevelUp(bool isShowLevelUpEffects);
  void SceneLoader_OnLocationLoadEnd(LocationKey key);

  Engine::Ptr<::Core::Characters::Player::Hero> hero;
  mutable ::Infrastructure::Services::GlobalData* globalData = nullptr;
  ::Infrastructure::Services::SceneLoader* sceneLoader = nullptr;
  LevelModifiersController* levelModifiersController = nullptr;
  LevelUpData* levelUpData = nullptr;
  int lastLevel = 1;
};

}  // namespace Core::Stars
