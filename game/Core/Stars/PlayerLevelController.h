#pragma once
// The player's star progress and level, on the player character.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Core::StatsSystem::LevelModifiers {
class LevelModifiersController;
}

namespace Core::Stars {

using LevelModifiersController = ::Core::StatsSystem::LevelModifiers::LevelModifiersController;
class LevelUpData;

class PlayerLevelController : public Engine::Behaviour {
 public:
  struct SaveData {
    int level = 1;  // kept for the format; the progress decides the level
    int progress = 0;

    ENGINE_JSON_FIELDS(SaveData, level, progress)
  };

  std::string uniqueID = "player_level_data";
  SaveData saveData;

  // Raised with the new level after a level-up has been saved.
  Engine::Event<int> OnLevelChanged;
  Engine::Event<int> OnProgressChanged;

  // Called by the hero once its stats have loaded; fetches the level table and the level-up
  // choices (a missing service fails the hero's start-up).
  void Init(::Core::Characters::Player::Hero* owner);

  // The stars credited so far.
  int CurrentProgress() const { return saveData.progress; }
  ::Core::Characters::Player::Hero* Owner() const { return hero.get(); }
  LevelModifiersController* Modifiers() const { return levelModifiersController; }
  LevelUpData* Levels() const { return levelUpData; }

 private:
  Engine::Ptr<::Core::Characters::Player::Hero> hero;
  LevelModifiersController* levelModifiersController = nullptr;
  LevelUpData* levelUpData = nullptr;
};

}  // namespace Core::Stars
