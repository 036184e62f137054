/*
 * These tests check the exact name and context text that each listed AnalyticsHelper call sends
 * through Orvanta. The fixture marks the manager as initialized and subscribes to the sent-event
 * notification, copying each event into a list. One table pairs a deferred call with its expected
 * strings, and a single loop clears the list, makes the call and compares the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace {

using Infrastructure::Analytics::AnalyticsHelper;

// Captures events as they are sent. The subscription belongs to a static notification, so its id
// is kept for removal in TearDown.
class AnalyticsHelperTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = true;
    // The handler captures this fixture and must not outlive it. It is added after the reset, so
    // nothing from the setup before it reaches the list.
    sent = Orvanta::OnEventSent().Add([this](const std::string& name, const std::string& context) {
      events.push_back({name, context});
    });
  }
  // The handler is removed first, so that nothing sent during the later steps is written into the
  // list.
  void TearDown() override {
    Orvanta::OnEventSent().Remove(sent);
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  struct Sent {
    std::string name, context;
  };
  std::vector<Sent> events;
  Engine::SubscriptionId sent = 0;
};

TEST_F(AnalyticsHelperTest, EveryFamilySendsItsNameAndContext) {
  // The shared start of most contexts. The text is a run of key and value pairs without braces,
  // and string values such as PB1 stand without quotes; the comparison is made character by
  // character, so the expected text has to match that form.
  const std::string base = R"("numID": 2, "uniqueID": PB1, "currentTileID": T3)";
  // The shorter start, for events whose calls take no tile, such as Finished and the task refresh.
  const std::string ids = R"("numID": 2, "uniqueID": PB1)";
  // A short name for the battle pass family, whose tasks and offers are nested members with event
  // prefixes of their own.
  auto& h = AnalyticsHelper::battlePass;
  // The call is stored as a function so that it runs inside the loop, after the list has been
  // cleared, and not while the table is being built.
  struct Case {
    std::function<void()> send;
    std::string name, context;
  };
  // Extra fields follow the shared start in a fixed order, and spacing counts: LevelUp expects no
  // space before 45, while the battle pass RewardCollected expects one. Numbers within a row
  // differ, as with level 7 and 90 seconds, so swapped arguments would show up. The bundle failure
  // row uses none of the shared fields, only the bundle name. A new event needs a row here to be
  // covered.
  const std::vector<Case> cases = {
      {[] { AnalyticsHelper::dailyPass.Started(2, "PB1", "T3"); }, "daily_pass_started", base},
      {[] { AnalyticsHelper::dailyPass.Showed(2, "PB1", "T3"); }, "daily_pass_showed", base},
      {[] { AnalyticsHelper::dailyPass.Hided(2, "PB1", "T3"); }, "daily_pass_hided", base},
      {[] { AnalyticsHelper::dailyPass.RewardCollected(2, "PB1", "T3", 7, 90); }, "daily_pass_reward_collected",
       base + R"(, "passLevel": 7, "secondsFromStart": 90)"},
      {[] { AnalyticsHelper::dailyPass.Finished(2, "PB1", 7); }, "daily_pass_finished", ids + R"(, "passLevel": 7)"},
      {[] { AnalyticsHelper::piggyBank.Started(2, "PB1", "T3"); }, "piggy_bank_started", base},
      {[] { AnalyticsHelper::piggyBank.Showed(2, "PB1", "T3"); }, "piggy_bank_showed", base},
      {[] { AnalyticsHelper::piggyBank.Hided(2, "PB1", "T3"); }, "piggy_bank_hided", base},
      {[] { AnalyticsHelper::piggyBank.Collected(2, "PB1", "T3"); }, "piggy_bank_collected", base},
      {[] { AnalyticsHelper::piggyBank.Purchased(2, "PB1", "T3", 3600); }, "piggy_bank_purchased",
       R"("numID": 2, "uniqueID": PB1, "currentTileID": T3, "secondsFromCollected": 3600)"},
      {[] { AnalyticsHelper::piggyBank.Finished(2, "PB1"); }, "piggy_bank_finished", ids},
      {[] { AnalyticsHelper::managers.Showed(2, "PB1", "T3"); }, "manager_showed", base},
      {[] { AnalyticsHelper::managers.Hided(2, "PB1", "T3"); }, "manager_hided", base},
      {[] { AnalyticsHelper::managers.Purchased(2, "PB1", "T3"); }, "manager_purchased", base},
      {[] { AnalyticsHelper::managers.FreeActivate(2, "PB1", "T3"); }, "manager_free_activate", base},
      {[] { AnalyticsHelper::managers.RVActivate(2, "PB1", "T3"); }, "manager_rv_activate", base},
      {[] { AnalyticsHelper::managers.ItemActivate(2, "PB1", "T3", "ticket"); }, "manager_item_activate",
       base + R"(, "itemUniqueID": ticket)"},
      {[&h] { h.Started(2, "PB1", "T3"); }, "battle_pass_started", base},
      {[&h] { h.Showed(2, "PB1", "T3"); }, "battle_pass_showed", base},
      {[&h] { h.Hided(2, "PB1", "T3"); }, "battle_pass_hided", base},
      {[&h] { h.Finished(2, "PB1"); }, "battle_pass_finished", ids},
      {[&h] { h.LevelUp(2, "PB1", "T3", 45); }, "battle_pass_level_up", base + R"(, "secondsFromStart":45)"},
      {[&h] { h.RewardCollected(2, "PB1", "T3", 4, 45, "premium"); }, "battle_pass_reward_collected",
       base + R"(, "passLevel": 4, "secondsFromStart": 45, "passType": premium)"},
      {[&h] { h.tasks.Showed(2, "PB1", "T3"); }, "battle_pass_task_showed", base},
      {[&h] { h.tasks.Hided(2, "PB1", "T3"); }, "battle_pass_task_hided", base},
      {[&h] { h.tasks.Completed(2, "PB1", "T3", 30); }, "battle_pass_task_completed",
       base + R"(, "battleCoinReward":30)"},
      {[&h] { h.tasks.AllCompleted(2, "PB1", "T3"); }, "battle_pass_task_all_completed", base},
      {[&h] { h.tasks.RewardCollected(2, "PB1", "T3", 30); }, "battle_pass_task_reward_collected",
       base + R"(, "battleCoinReward": 30)"},
      {[&h] { h.tasks.Refreshed(2, "PB1"); }, "battle_pass_task_refreshed", ids},
      {[&h] { h.offers.Showed(2, "PB1", "T3"); }, "battle_pass_offer_showed", base},
      {[&h] { h.offers.Hided(2, "PB1", "T3"); }, "battle_pass_offer_hided", base},
      {[&h] { h.offers.Purchased(2, "PB1", "T3"); }, "battle_pass_offer_purchased", base},
      {[] { AnalyticsHelper::completeSpendArea.Showed(2, "PB1", "T3"); }, "complete_spend_area_showed", base},
      {[] { AnalyticsHelper::completeSpendArea.Purchased(2, "PB1", "T3"); }, "complete_spend_area_purchased", base},
      {[] { AnalyticsHelper::shop.Showed(2, "PB1", "T3"); }, "shop_showed", base},
      {[] { AnalyticsHelper::shop.Hided(2, "PB1", "T3"); }, "shop_hided", base},
      {[] { AnalyticsHelper::shop.MoneyRefresh(2, "PB1", "T3"); }, "shop_money_refresh", base},
      {[] { AnalyticsHelper::shop.MoneyPurchase(2, "PB1", "T3"); }, "shop_money_purchase", base},
      {[] { AnalyticsHelper::businessTimer.Showed(2, "PB1", "T3"); }, "business_timer_showed", base},
      {[] { AnalyticsHelper::businessTimer.Skipped(2, "PB1", "T3"); }, "business_timer_skipped", base},
      {[] { AnalyticsHelper::businessTimer.Finished(2, "PB1", "T3"); }, "business_timer_finished", base},
      {[] { AnalyticsHelper::addressaables.LoadFail("H1_HotDog_Truck"); }, "bundle_load_fail_",
       R"("bundle_name": H1_HotDog_Truck)"},
  };
  for (const Case& c : cases) {
    // Adds the event name to any failure message, since all rows share the same checks.
    SCOPED_TRACE(c.name);
    // Without this, events from earlier rows would add up and the count of one would fail from the
    // second row on.
    events.clear();
    c.send();
    // A call must send exactly one event. This is an ASSERT because the next checks read the first
    // element, which does not exist if nothing was sent; a wrong count therefore ends the test and
    // the remaining rows are not run.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, c.name);
    // Name and context are checked separately and without stopping, so one run can report
    // mismatches in several rows.
    EXPECT_EQ(events[0].context, c.context);
  }
}

}  // namespace
