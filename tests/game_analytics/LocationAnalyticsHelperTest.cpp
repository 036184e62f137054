/*
 * Checks how level events are numbered and how the number and context carry over to the next run.
 * Enter() builds the services and wakes a helper, which takes currentLevel and currentContext from
 * the store. Completing reports those two values; starting a level raises the number and saves it
 * with the new context. Levels() turns the plugin's events into strings, so the tests compare
 * order and content together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/DataFolder.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::Devices::PublisherPlugin;
using Infrastructure::Services::GlobalData;
using Infrastructure::Services::LocationAnalyticsHelper;

class LocationAnalyticsHelperTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = true;
  }
  void TearDown() override {
    // The locator holds a plain pointer to globalData and so goes first. Left to member
    // destruction, which runs in reverse order of declaration, globalData would go before it.
    locator.reset();
    globalData.reset();
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  // A run of the game entering the location: its services, then the scene's helper waking.
  LocationAnalyticsHelper& Enter() {
    // On a repeated call the old locator is replaced before the old globalData it points to is
    // destroyed.
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    globalData = std::make_unique<GlobalData>();
    locator->Register(globalData.get());
    helper = Engine::GameObject::Create("LocationAnalyticsHelper")->AddComponent<LocationAnalyticsHelper>();
    helper->ManualAwake();
    return *helper;
  }
  // "name level context" of the level events, in order.
  static std::vector<std::string> Levels() {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::events()) {
      if (e.name != "level_start" && e.name != "level_complete") continue;
      const auto level = e.json.substr(0, e.json.find(','));
      out.push_back(e.name + " " + level.substr(level.find(':') + 1) + " " + e.context);
    }
    return out;
  }
  TestSupport::DataFolder folder{"analytics"};
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<GlobalData> globalData;
  Engine::Ptr<LocationAnalyticsHelper> helper;
};

TEST_F(LocationAnalyticsHelperTest, AFreshInstallationStartsAtLevelOneAfterCompletingLevelZero) {
  auto& h = Enter();
  EXPECT_EQ(h.currentLevel, 0);
  EXPECT_EQ(h.currentContext, "");
  h.CompletePreviousAndStartNewLevel("CT_SA_1");
  // The completion comes first and reports the old state, level 0 with an empty context, which is
  // why its string ends in a space.
  EXPECT_EQ(Levels(), (std::vector<std::string>{"level_complete 0 ", "level_start 1 CT_SA_1"}));
  EXPECT_EQ(store->GetString("AnalyticsLevelSaveData"),
            R"({"currentValue":{"curLevel":1,"context":"CT_SA_1"},"uniqueID":"AnalyticsLevelSaveData"})");
  EXPECT_EQ(store->GetInt("orvanta_level"), 1);
  h.CompleteLevelEvent("CT_SA_1");
  EXPECT_EQ(h.currentLevel, 1) << "a completion keeps the number";
}

TEST_F(LocationAnalyticsHelperTest, ARestartCompletesTheSavedLevelWithItsContext) {
  // The two runs share one store: the first saves level 1 with H1_sign, the second completes that
  // level and saves level 2 with CT_SA_1. The helper made after NewWorld() has to find the latter.
  Enter().StartLevelEvent("H1_sign");
  Enter().CompletePreviousAndStartNewLevel("CT_SA_1");
  NewWorld();
  auto& h = Enter();
  EXPECT_EQ(h.currentLevel, 2);
  EXPECT_EQ(h.currentContext, "CT_SA_1");
  h.CompletePreviousAndStartNewLevel("CT_SA_2");
  EXPECT_EQ(Levels(), (std::vector<std::string>{"level_start 1 H1_sign", "level_complete 1 H1_sign",
                                                "level_start 2 CT_SA_1", "level_complete 2 CT_SA_1",
                                                "level_start 3 CT_SA_2"}));
}

}  // namespace
