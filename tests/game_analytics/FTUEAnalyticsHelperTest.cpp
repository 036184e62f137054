/*
 * Drives numbered funnel steps through the helper and checks that they reach the publisher plugin
 * in order and once, and that the store learns of a step after it has been sent. The fixture
 * clears the SDK's state around each test; the test then picks whether SdkReady() runs before or
 * after the steps, and so whether they go out at once or wait. Results are read from both ends:
 * Sent() looks at what the plugin received, SavedIds() at what a later run would load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/devices/PublisherPlugin.h"
#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaPlatformManager.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::Devices::PublisherPlugin;
using Infrastructure::Services::AnalyticsEvent;
using Infrastructure::Services::FTUEAnalyticsHelper;

class FTUEAnalyticsHelperTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
  }
  void TearDown() override {
    // The helper is destroyed while the SDK state and the world it was created in are still there.
    helper.reset();
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  void Create() {
    helper = std::make_unique<FTUEAnalyticsHelper>();
    helper->OnServiceCreated();
  }
  // The SDK's start-up ends: what waited for it goes out.
  static void SdkReady() {
    // The flag lets later steps go out directly, while the call sends those already waiting.
    OrvantaSpace::OrvantaManager::initialized = true;
    OrvantaSpace::OrvantaPlatformManager::SendPendingEvents();
  }
  void Step(int number, const std::string& id) { helper->SendEvent(AnalyticsEvent(number, "step " + id, id)); }
  // "level:context" of every funnel event the plugin received.
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::EventsNamed(FTUEAnalyticsHelper::eventGroupName)) {
      // The level is the text between the first colon and the first comma, so it has to be the
      // first field of the JSON. A level of 1 with the context "step name_changed" gives "1:step
      // name_changed".
      const auto level = e.json.substr(0, e.json.find(','));
      out.push_back(level.substr(level.find(':') + 1) + ":" + e.context);
    }
    return out;
  }
  // The steps a fresh helper reads from the store.
  static std::vector<std::string> SavedIds() {
    // A second helper is used so that the answer comes from the store and not from the memory of
    // the helper under test.
    FTUEAnalyticsHelper fresh;
    fresh.Load();
    std::vector<std::string> out;
    for (const auto& e : fresh.saveData.analyticsEvents) out.push_back(e.eventID);
    return out;
  }
  std::unique_ptr<FTUEAnalyticsHelper> helper;
};

TEST_F(FTUEAnalyticsHelperTest, StepsGoOutInOrderAndOnce) {
  SdkReady();
  Create();
  Step(2, "character_selected");
  EXPECT_TRUE(Sent().empty()) << "no step 2 before step 1";
  EXPECT_FALSE(store->HasKey(FTUEAnalyticsHelper::kSaveKey));
  Step(1, "name_changed");
  Step(1, "name_changed");
  Step(2, "character_selected");
  Step(2, "character_selected");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1:step name_changed", "2:step character_selected"}));
  EXPECT_EQ(SavedIds(), (std::vector<std::string>{"name_changed", "character_selected"}));
  EXPECT_EQ(helper->debugAnalyticsEvents.size(), 2u);
  EXPECT_EQ(helper->saveData.analyticsEvents[0].eventName, "ftue_analytics");

  // The next run remembers both.
  Create();
  EXPECT_EQ(helper->debugAnalyticsEvents.size(), 2u);
  Step(1, "name_changed");
  EXPECT_EQ(Sent().size(), 2u);
  helper->PlayModeStateChanged(true);
  EXPECT_TRUE(helper->debugAnalyticsEvents.empty());
}

TEST_F(FTUEAnalyticsHelperTest, StepsReachedBeforeTheSdkIsReadyWaitAndAreSavedOnlyOnceSent) {
  Create();
  Step(1, "name_changed");
  Step(2, "character_selected");
  Step(1, "name_changed");
  EXPECT_FALSE(store->HasKey(FTUEAnalyticsHelper::kSaveKey)) << "nothing is remembered the SDK has not taken";
  EXPECT_TRUE(SavedIds().empty());
  // Three calls leave two entries: the repeated step 1 is recognised while it is still waiting,
  // and step 2 is accepted because step 1 waits ahead of it.
  EXPECT_EQ(helper->waitingEvents().size(), 2u);

  SdkReady();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1:step name_changed", "2:step character_selected"}));
  EXPECT_EQ(SavedIds(), (std::vector<std::string>{"name_changed", "character_selected"}));
  EXPECT_TRUE(helper->waitingEvents().empty());
  OrvantaSpace::OrvantaPlatformManager::SendPendingEvents();
  Step(2, "character_selected");
  EXPECT_EQ(Sent().size(), 2u) << "each once";
}

TEST_F(FTUEAnalyticsHelperTest, AHelperGoneBeforeTheSdkIsReadySendsNothing) {
  Create();
  Step(1, "name_changed");
  helper.reset();
  SdkReady();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FTUEAnalyticsHelperTest, ARecordSavedUnderTheListsOldNameIsStillRead) {
  store->SetString(FTUEAnalyticsHelper::kSaveKey,
                   R"({"sentEvents":[{"eventName":"ftue_analytics","eventNumber":1,"eventContext":"step name_changed",)"
                   R"("eventID":"name_changed"}]})");
  SdkReady();
  Create();
  EXPECT_TRUE(helper->IsSent("name_changed"));
  EXPECT_EQ(helper->debugAnalyticsEvents.size(), 1u);
  Step(1, "name_changed");
  Step(2, "character_selected");
  // Step 2 passes the order check although step 1 went out in an earlier run, because steps loaded
  // from the store count as sent.
  EXPECT_EQ(Sent(), std::vector<std::string>{"2:step character_selected"});
  EXPECT_EQ(SavedIds(), (std::vector<std::string>{"name_changed", "character_selected"}));
  EXPECT_NE(store->GetString(FTUEAnalyticsHelper::kSaveKey).find("\"analyticsEvents\""), std::string::npos);
}

}  // namespace
