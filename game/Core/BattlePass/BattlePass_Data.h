#pragma once
// One authored season of the pass, and the records the service saves about seasons and claimed cells.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialData.h"

namespace Core::BattlePass {

// The order of a level's reward cells, and of its authored items: Premium, Elite, Free.
inline constexpr BattlePassType kCellOrder[] = {BattlePassType::Premium, BattlePassType::Elite, BattlePassType::Free};

struct BattlePass_ItemData {
  BattlePassType passType = BattlePassType::None;
  BattlePass_ItemState itemState = BattlePass_ItemState::None;
  ENGINE_JSON_FIELDS(BattlePass_ItemData, passType, itemState)
};

struct BattlePass_LevelSaveData {
  int level = 0;
  std::vector<BattlePass_ItemData> itemsData;
  ENGINE_JSON_FIELDS(BattlePass_LevelSaveData, level, itemsData)

  // The three cells in cell order, all in one state.
  static BattlePass_LevelSaveData Create(int level, BattlePass_ItemState state);
};

struct BattlePass_EventData {
  std::string uniqueID;
  int64_t eventStartDateTicks = 0;
  int64_t eventEndDateTicks = 0;
  std::vector<BattlePassType> purchasedOffers;
  ENGINE_JSON_FIELDS(BattlePass_EventData, uniqueID, eventStartDateTicks, eventEndDateTicks, purchasedOffers)
};

struct BattlePass_LevelData {
  int level = 0;
  // Points needed to go from this level to the next.
  int progress = 0;
  // One reward per track, in cell order.
  std::vector<Engine::Ptr<ConsumableItems::ConsumableItem>> items;
};

class BattlePass_Data : public Engine::DataAsset {
 public:
  std::string uniqueID;
  int daysDuration = 30;
  std::vector<BattlePass_LevelData> levelsData;
  // The cards the introduction shows about the season.
  ::Core::UI::StepsTutorialData stepsTutorialData;

  // The map by level number is built on the first lookup and kept.
  bool TryGetLevelData(int level, const BattlePass_LevelData*& data) const;

 private:
  mutable std::map<int, const BattlePass_LevelData*> levelDataDictionary;
  mutable bool dictionaryBuilt_ = false;
};

// What the pass window hands over when a cell's get button is pressed.
struct BattlePass_RewardRequestData {
  int level = 0;
  Engine::Ptr<ConsumableItems::ConsumableItem> item;
  BattlePass_ItemData itemData;
  std::function<void(bool)> onRequestApproved;
};

}  // namespace Core::BattlePass
