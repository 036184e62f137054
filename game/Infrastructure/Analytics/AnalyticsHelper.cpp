#include "game/Infrastructure/Analytics/AnalyticsHelper.h"

#include "engine/core/Log.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Analytics {

namespace {
using G = AnalyticsHelper::GeneralEvents;

std::string Base(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  return G::BaseContext(numId, uniqueID, currentTileID);
}
std::string IdOnly(int numId, const std::string& uniqueID) {
  return "\"numID\": " + std::to_string(numId) + ", \"uniqueID\": " + uniqueID;
}
}  // namespace

// ---- the general events ----

void G::SendEvent(const std::string& eventName, const std::string& context) {
  Orvanta::SendEvent(eventName, context);
  Engine::Log::Info("<color=grey>SendEvent(" + eventName + " | " + context + ")</color>");
}

std::string G::BaseContext(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  return IdOnly(numId, uniqueID) + ", \"currentTileID\": " + currentTileID;
}

void G::Started(const std::string& eventNamePrefix, int numId, const std::string& uniqueID,
                const std::string& currentTileID) {
  SendEvent(eventNamePrefix + STARTED, BaseContext(numId, uniqueID, currentTileID));
}
void G::Showed(const std::string& eventNamePrefix, int numId, const std::string& uniqueID,
               const std::string& currentTileID) {
  SendEvent(eventNamePrefix + SHOWED, BaseContext(numId, uniqueID, currentTileID));
}
void G::Hided(const std::string& eventNamePrefix, int numId, const std::string& uniqueID,
              const std::string& currentTileID) {
  SendEvent(eventNamePrefix + HIDED, BaseContext(numId, uniqueID, currentTileID));
}
void G::Finished(const std::string& eventNamePrefix, const std::string& context) {
  SendEvent(eventNamePrefix + FINISHED, context);
}
void G::Skipped(const std::string& eventNamePrefix, const std::string& context) {
  SendEvent(eventNamePrefix + SKIPPED, context);
}
void G::Purchased(const std::string& eventNamePrefix, const std::string& context) {
  SendEvent(eventNamePrefix + PURCHASED, context);
}
void G::RewardCollected(const std::string& eventNamePrefix, const std::string& context) {
  SendEvent(eventNamePrefix + REWARD_COLLECTED, context);
}

// ---- daily pass ----

void AnalyticsHelper::DailyPass::Started(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Started(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::DailyPass::Showed(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Showed(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::DailyPass::Hided(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Hided(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::DailyPass::RewardCollected(int numId, const std::string& uniqueID,
                                                 const std::string& currentTileID, int passLevel,
                                                 int secondsFromPassStart) {
  G::RewardCollected(kPrefix, Base(numId, uniqueID, currentTileID) + ", \"passLevel\": " + std::to_string(passLevel) +
                                  ", \"secondsFromStart\": " + std::to_string(secondsFromPassStart));
}
void AnalyticsHelper::DailyPass::Finished(int numId, const std::string& uniqueID, int passLevel) {
  G::Finished(kPrefix, IdOnly(numId, uniqueID) + ", \"passLevel\": " + std::to_string(passLevel));
}

// ---- piggy bank ----

void AnalyticsHelper::PiggyBank::Started(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Started(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::PiggyBank::Showed(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Showed(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::PiggyBank::Hided(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Hided(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::PiggyBank::Collected(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::SendEvent("piggy_bank_collected", Base(numId, uniqueID, currentTileID));
}
void AnalyticsHelper::PiggyBank::Purchased(int numId, const std::string& uniqueID, const std::string& currentTileID,
                                           int secondsFromCollected) {
  G::Purchased(kPrefix, Base(numId, uniqueID, currentTileID) + ", \"secondsFromCollected\": " +
                            std::to_string(secondsFromCollected));
}
void AnalyticsHelper::PiggyBank::Finished(int numId, const std::string& uniqueID) {
  G::Finished(kPrefix, IdOnly(numId, uniqueID));
}

// ---- managers ----

void AnalyticsHelper::Managers::Showed(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Showed(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::Managers::Hided(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Hided(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::Managers::Purchased(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Purchased(kPrefix, Base(numId, uniqueID, currentTileID));
}
void AnalyticsHelper::Managers::FreeActivate(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::SendEvent("manager_free_activate", Base(numId, uniqueID, currentTileID));
}
void AnalyticsHelper::Managers::RVActivate(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::SendEvent("manager_rv_activate", Base(numId, uniqueID, currentTileID));
}
void AnalyticsHelper::Managers::ItemActivate(int numId, const std::string& uniqueID, const std::string& currentTileID,
                                             const std::string& itemUniqueID) {
  G::SendEvent("manager_item_activate", Base(numId, uniqueID, currentTileID) + ", \"itemUniqueID\": " + itemUniqueID);
}

// ---- battle pass ----

void AnalyticsHelper::BattlePass::Started(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Started(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::BattlePass::Showed(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Showed(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::BattlePass::Hided(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Hided(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::BattlePass::Finished(int numId, const std::string& uniqueID) {
  G::Finished(kPrefix, IdOnly(numId, uniqueID));
}
void AnalyticsHelper::BattlePass::LevelUp(int numId, const std::string& uniqueID, const std::string& currentTileID,
                                          int secondsFromPassStart) {
  // No blank after the last colon: the dashboards' form.
  G::SendEvent("battle_pass_level_up",
               Base(numId, uniqueID, currentTileID) + ", \"secondsFromStart\":" + std::to_string(secondsFromPassStart));
}
void AnalyticsHelper::BattlePass::RewardCollected(int numId, const std::string& uniqueID,
                                                  const std::string& currentTileID, int passLevel,
                                                  int secondsFromPassStart, const std::string& passType) {
  G::RewardCollected(kPrefix, Base(numId, uniqueID, currentTileID) + ", \"passLevel\": " + std::to_string(passLevel) +
                                  ", \"secondsFromStart\": " + std::to_string(secondsFromPassStart) +
                                  ", \"passType\": " + passType);
}

void AnalyticsHelper::BattlePass::Tasks::Showed(int numId, const std::string& uniqueID,
                                                const std::string& currentTileID) {
  G::Showed(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::BattlePass::Tasks::Hided(int numId, const std::string& uniqueID,
                                               const std::string& currentTileID) {
  G::Hided(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::BattlePass::Tasks::Completed(int numId, const std::string& uniqueID,
                                                   const std::string& currentTileID, int battleCoinReward) {
  G::SendEvent("battle_pass_task_completed",
               Base(numId, uniqueID, currentTileID) + ", \"battleCoinReward\":" + std::to_string(battleCoinReward));
}
void AnalyticsHelper::BattlePass::Tasks::AllCompleted(int numId, const std::string& uniqueID,
                                                      const std::string& currentTileID) {
  G::SendEvent("battle_pass_task_all_completed", Base(numId, uniqueID, currentTileID));
}
void AnalyticsHelper::BattlePass::Tasks::RewardCollected(int numId, const std::string& uniqueID,
                                                         const std::string& currentTileID, int battleCoinReward) {
  G::RewardCollected(kPrefix, Base(numId, uniqueID, currentTileID) + ", \"battleCoinReward\": " +
                                  std::to_string(battleCoinReward));
}
void AnalyticsHelper::BattlePass::Tasks::Refreshed(int numId, const std::string& uniqueID) {
  G::SendEvent("battle_pass_task_refreshed", IdOnly(numId, uniqueID));
}

void AnalyticsHelper::BattlePass::Offers::Showed(int numId, const std::string& uniqueID,
                                                 const std::string& currentTileID) {
  G::Showed(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::BattlePass::Offers::Hided(int numId, const std::string& uniqueID,
                                                const std::string& currentTileID) {
  G::Hided(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::BattlePass::Offers::Purchased(int numId, const std::string& uniqueID,
                                                    const std::string& currentTileID) {
  G::Purchased(kPrefix, Base(numId, uniqueID, currentTileID));
}

// ---- spend areas, shop, business timer ----

void AnalyticsHelper::CompleteSpendArea::Showed(int numId, const std::string& uniqueID,
                                                const std::string& currentTileID) {
  G::Showed(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::CompleteSpendArea::Purchased(int numId, const std::string& uniqueID,
                                                   const std::string& currentTileID) {
  G::Purchased(kPrefix, Base(numId, uniqueID, currentTileID));
}

void AnalyticsHelper::Shop::Showed(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Showed(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::Shop::Hided(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Hided(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::Shop::MoneyRefresh(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::SendEvent("shop_money_refresh", Base(numId, uniqueID, currentTileID));
}
void AnalyticsHelper::Shop::MoneyPurchase(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::SendEvent("shop_money_purchase", Base(numId, uniqueID, currentTileID));
}

void AnalyticsHelper::BusinessTimer::Showed(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Showed(kPrefix, numId, uniqueID, currentTileID);
}
void AnalyticsHelper::BusinessTimer::Skipped(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  G::Skipped(kPrefix, Base(numId, uniqueID, currentTileID));
}
void AnalyticsHelper::BusinessTimer::Finished(int numId, const std::string& uniqueID,
                                              const std::string& currentTileID) {
  G::Finished(kPrefix, Base(numId, uniqueID, currentTileID));
}

// ---- downloads ----

void AnalyticsHelper::Addressaables::LoadFail(const std::string& bundleName) {
  // The name ends with the underscore and the bundle name goes in unquoted: the dashboards read
  // exactly this form.
  G::SendEvent("bundle_load_fail_", "\"bundle_name\": " + bundleName);
}

}  // namespace Infrastructure::Analytics
