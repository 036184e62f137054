#pragma once
// The player-level table (authored, replaceable by the remote configuration's CSV) and the rules
// that correct a player's stars at chosen points of business progress.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "game/Core/Stars/BusinessLevelData.h"
#include "game/Core/Stars/LevelData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::Stars {

class PlayerLevelController;

class LevelUpData : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  std::vector<LevelData> levelsData;
  std::vector<BusinessLevelData> businessLevelData;

  // Takes the remote table when one is given and usable, and orders the rules highest stars first.
  void OnServiceCreated() override;

  // The row with that level number; none when the table has no such row.
  const LevelData* GetDataForLevel(int level);
  // The first row whose maxProgress is above `progress`; none past the last level.
  const LevelData* GetDataForProgress(int progress) const;
  // The last row; none for an empty table.
  const LevelData* GetLastLevelData() const;
  // Sets the player's stars by the first rule that applies; whether it changed them.
  bool TryAdjustCurrentPlayerLevel();
  bool IsPlayerLevelWrong(int correctStarsCount);
  // Writes the table to the log in the remote CSV form (each line ends in the two characters
  // backslash and n, ready to paste into a JSON string) and returns that text.
  std::string ParseDataToRemote() const;

  const std::unordered_map<int, LevelData>& LevelsDataTable();
  // The created player's level controller, taken on first use.
  PlayerLevelController* LevelController();
  void SetLevelController(PlayerLevelController* controller);

  // Reads a remote table ("Level,Title,Stars" header, then level, title, stars per line) into
  // `rows`, renumbered; unusable lines are skipped with a log line. False, leaving `rows` as
  // they were, when no line is usable.
  static bool ParseRemoteTable(const std::string& csv, std::vector<LevelData>& rows);
  // Row i gets level i + 1; every row after the first begins where the previous one ends.
  static void Renumber(std::vector<LevelData>& rows);

 private:
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  Engine::Ptr<PlayerLevelController> levelController;
  std::unordered_map<int, LevelData> levelsDataTable;
  bool tableBuilt = false;
};

}  // namespace Core::Stars
