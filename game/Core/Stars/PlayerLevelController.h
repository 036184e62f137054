#pragma once
// The player's star progress and level, on the player character.
#include <string>

#include "engine/core/Core.h"
#include "engine/data/Json.h"

namespace Core::Stars {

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

  // The stars credited so far.
  int CurrentProgress() const { return saveData.progress; }
};

}  // namespace Core::Stars
