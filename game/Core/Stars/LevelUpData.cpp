/*
 * Holds the level rows and answers which row belongs to a level number or a star count. At service
 * creation a usable remote table replaces the rows, the correction rules are sorted, and the
 * cached map by level is dropped so that its next use rebuilds it from the current rows. Star
 * corrections go through the hero's PlayerLevelController, which in turn reads its rows from here.
 */
#include "game/Core/Stars/LevelUpData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Csv.h"
#include "engine/dotnet/Numeric.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::Stars {

using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void LevelUpData::OnServiceCreated() {
  levelController.reset();
  globalData = Service::Has<GlobalData>() ? Service::Get<GlobalData>() : nullptr;
  const auto& remote = Orvanta::remoteConfig().LevelUpDataCSV;
  if (remote && !remote->empty() && !ParseRemoteTable(*remote, levelsData))
    Engine::Log::Warning("LevelUpDataCSV has no usable row; the built-in level table stays.");
  // TryAdjustCurrentPlayerLevel stops at the first matching rule, so this order decides the
  // result: with rules for 50 and 120 stars both applying, 120 wins. Equal counts keep their
  // authored order.
  std::stable_sort(businessLevelData.begin(), businessLevelData.end(), [](const auto& a, const auto& b) {
    return a.levelStarsOnCompleteBusiness > b.levelStarsOnCompleteBusiness;
  });
  levelsDataTable.clear();
  tableBuilt = false;
}

bool LevelUpData::ParseRemoteTable(const std::string& csv, std::vector<LevelData>& rows) {
  std::vector<LevelData> parsed;
  const auto lines = Engine::Csv::SplitLines(csv);
  // The first line is the header "Level,Title,Stars".
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto cells = Engine::Csv::SplitCells(lines[i], ",");
    int32_t maxProgress = 0;
    // The level cell is not read; Renumber assigns levels by position, so a skipped line leaves no
    // gap in the numbers.
    if (cells.size() < 3 || !Engine::Numeric::TryParseInt32(cells[2], maxProgress)) {
      // An empty line (a final line feed leaves one) is no row either.
      if (!lines[i].empty())
        Engine::Log::Warning("LevelUpDataCSV line " + std::to_string(i + 1) + " is not \"level,title,stars\"; skipped: " +
                             lines[i]);
      continue;
    }
    LevelData row;
    row.title = cells[1];
    row.maxProgress = maxProgress;
    parsed.push_back(row);
  }
  if (parsed.empty()) return false;
  Renumber(parsed);
  // Replaced only after parsing succeeded, so a bad table cannot leave the rows half filled.
  rows = std::move(parsed);
  return true;
}

// Star limits of 10, 25 and 45 become level 1 from 0 to 10, level 2 from 10 to 25 and level 3 from
// 25 to 45.
void LevelUpData::Renumber(std::vector<LevelData>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].level = static_cast<int>(i) + 1;
    rows[i].minProgress = i == 0 ? 0 : rows[i - 1].maxProgress;
  }
}

// Built on first use and then kept, so later edits to levelsData do not show until
// OnServiceCreated clears it. For a repeated level number the first row stays.
const std::unordered_map<int, LevelData>& LevelUpData::LevelsDataTable() {
  if (!tableBuilt) {
    for (const auto& row : levelsData) levelsDataTable.emplace(row.level, row);
    tableBuilt = true;
  }
  return levelsDataTable;
}

const LevelData* LevelUpData::GetDataForLevel(int level) {
  const auto& table = LevelsDataTable();
  const auto it = table.find(level);
  return it == table.end() ? nullptr : &it->second;
}

const LevelData* LevelUpData::GetDataForProgress(int progress) const {
  for (const auto& row : levelsData) {
    // The limit itself belongs to the next level: with limits 10 and 25, progress 9 gives the
    // first row and 10 the second. This relies on rows in ascending order.
    if (row.maxProgress > progress) return &row;
  }
  return nullptr;
}

const LevelData* LevelUpData::GetLastLevelData() const { return levelsData.empty() ? nullptr : &levelsData.back(); }

PlayerLevelController* LevelUpData::LevelController() {
  // While the factory or its player does not exist yet this yields null, and the next call tries
  // again.
  if (!levelController && Service::Has<GameFactory>()) {
    auto player = Service::Get<GameFactory>()->Player();
    if (player) levelController = Engine::Ptr<PlayerLevelController>(player->LevelController());
  }
  return levelController.get();
}

void LevelUpData::SetLevelController(PlayerLevelController* controller) {
  levelController = Engine::Ptr<PlayerLevelController>(controller);
}

bool LevelUpData::TryAdjustCurrentPlayerLevel() {
  // The global data may have been registered after OnServiceCreated, so it is looked up again
  // here.
  if (!globalData && Service::Has<GlobalData>()) globalData = Service::Get<GlobalData>();
  PlayerLevelController* controller = LevelController();
  if (!globalData || !controller) return false;
  const auto& saved = *globalData->saveData;
  const auto rule = std::find_if(businessLevelData.begin(), businessLevelData.end(), [&](const BusinessLevelData& r) {
    return saved.completedBusinesses.Contains(r.completedBusiness) && !saved.purchasedBusinesses.Contains(r.notPurchasedBusiness);
  });
  if (rule == businessLevelData.end()) return false;
  // Stars that already match count as no change, which avoids raising the level events again.
  if (controller->CurrentProgress() == rule->levelStarsOnCompleteBusiness) return false;
  controller->SetLevelStars(rule->levelStarsOnCompleteBusiness, false);
  return true;
}

bool LevelUpData::IsPlayerLevelWrong(int correctStarsCount) {
  PlayerLevelController* controller = LevelController();
  // Without a controller there is nothing to compare, so the answer is false.
  return controller && controller->CurrentProgress() != correctStarsCount;
}

std::string LevelUpData::ParseDataToRemote() const {
  std::string text = "Level,Title,Stars\\n";
  for (const auto& row : levelsData)
    text += std::to_string(row.level) + "," + row.title + "," + std::to_string(row.maxProgress) + "\\n";
  Engine::Log::Info(text);
  return text;
}

}  // namespace Core::Stars
