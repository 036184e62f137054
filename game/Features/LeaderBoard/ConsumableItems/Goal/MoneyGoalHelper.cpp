#include "game/Features/LeaderBoard/ConsumableItems/Goal/MoneyGoalHelper.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Services/Service.h"

namespace Features::Leaderboard::ConsumableItems {

using ::Infrastructure::Currencies::CurrencyType;

MoneyGoalHelper::~MoneyGoalHelper() {
  if (auto* store = currencyDataStore.get(); store && subscription) store->OnCurrencyValueAdded.Remove(subscription);
}

void MoneyGoalHelper::Init(Work* data) {
  workData = data;
  auto* store = ::Infrastructure::Services::Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
  if (auto* old = currencyDataStore.get(); old && subscription) old->OnCurrencyValueAdded.Remove(subscription);
  subscription = 0;
  currencyDataStore = store;
  if (!store) {
    Engine::Log::Error("Something went wrong.. no currency store; the leaderboard counts no money.");
    return;
  }
  subscription = store->OnCurrencyValueAdded.Add(
      [this](CurrencyType type, uint64_t amount, const std::string& place) { CurrencyDataStore_OnCurrencyValueAdded(type, amount, place); });
}

void MoneyGoalHelper::CurrencyDataStore_OnCurrencyValueAdded(CurrencyType type, uint64_t amount, const std::string&) {
  if (type != CurrencyType::BlueMoney || !workData) return;
  auto* part = workData->FindGoal(workData->playerData);
  if (!part) return;
  part->Value += amount;
  OnCharacterGoalChange.Invoke(workData->playerData, part->Value);
}

}  // namespace Features::Leaderboard::ConsumableItems
