/*
 * Checks that SystemBrowser records the addresses it is asked to open together with the outcome.
 * The failure switch and the record are static and last until changed or reset, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/devices/Devices.h"
#include "engine/devices/SystemBrowser.h"
#include "test_support/WorldFixture.h"

using Engine::Devices::SystemBrowser;

class SystemBrowserTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Devices::ResetForNewRun();
  }
  void TearDown() override {
    Engine::Devices::ResetForNewRun();
    WorldTest::TearDown();
  }
};

TEST_F(SystemBrowserTest, RecordsEveryAddressAndWhetherItOpened) {
  EXPECT_TRUE(SystemBrowser::OpenURL("https://example.org/terms"));
  // The switch stays on for later calls until it is turned off again.
  SystemBrowser::SetFailing(true);
  EXPECT_FALSE(SystemBrowser::OpenURL("https://example.org/privacy"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "could not open"));
  SystemBrowser::SetFailing(false);
  EXPECT_TRUE(SystemBrowser::OpenURL("http://example.org/again"));

  ASSERT_EQ(SystemBrowser::requests().size(), 3u);
  // A refused request keeps its place in requests(), here index 1 of 3, while openedUrls() skips
  // it and holds two.
  EXPECT_EQ(SystemBrowser::requests()[1].url, "https://example.org/privacy");
  EXPECT_FALSE(SystemBrowser::requests()[1].opened);
  EXPECT_EQ(SystemBrowser::openedUrls(), (std::vector<std::string>{"https://example.org/terms", "http://example.org/again"}));
}

TEST_F(SystemBrowserTest, ANewRunForgetsTheRecordAndTheFailure) {
  // Both the switch and the record are changed first, so the reset has something to undo in each.
  SystemBrowser::SetFailing(true);
  SystemBrowser::OpenURL("https://example.org");
  Engine::Devices::ResetForNewRun();
  EXPECT_TRUE(SystemBrowser::requests().empty());
  EXPECT_FALSE(SystemBrowser::failing());
}
