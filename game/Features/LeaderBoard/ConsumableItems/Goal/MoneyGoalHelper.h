#pragma once
// The player's goal is the main money earned while the contest runs, whatever its source.
#include <cstdint>
#include <string>

#include "game/Features/LeaderBoard/ConsumableItems/Data/ConsumableItemRewardData.h"
#include "game/Features/LeaderBoard/Foundation/Data/IconLeaderboardCharacterData.h"
#include "game/Features/LeaderBoard/Foundation/Goal/GenericGoalHelper.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"


namespace Features::Leaderboard::ConsumableItems {

class MoneyGoalHelper
    : public Foundation::Goal::GenericGoalHelper<Foundation::Data::IconLeaderboardCharacterData, ConsumableItemList, uint64_t> {
 public:
  Engine::Ptr<::Infrastructure::Currencies::CurrencyDataStore> currencyDataStore;
  Work* workData = nullptr;

  ~MoneyGoalHelper() override;
  void Init(Work* data) override;

 private:
  void CurrencyDataStore_OnCurrencyValueAdded(::Infrastructure::Currencies::CurrencyType type, uint64_t amount, const std::string& place);
  Engine::SubscriptionId subscription = 0;
};

}  // namespace Features::Leaderboard::ConsumableItems
