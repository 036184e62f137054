/*
 * Drives level completion through the SDK and checks which offerwall token, if any, reaches the
 * attribution events. Each level report test puts a list of "level:token" entries into the remote
 * config, calls Orvanta::LevelComplete and reads the recorded events back. The hook and the SDK's
 * run state are static, so the fixture sets them before a test and clears them after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/devices/Attribution.h"
#include "sdk/OfferwallHook.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/Offerwall/Offerwall.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::Devices::Attribution;

// The SDK marked ready, with the offerwall's report behind its hook as the load-time entry puts it.
class OfferwallTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    // Set after the reset, so that the reset cannot undo it.
    OrvantaSpace::OrvantaManager::initialized = true;
    Kestrow::OrvantaExternals::Offerwall::Offerwall::Install();
  }
  void TearDown() override {
    OrvantaSpace::OfferwallHook::Install(nullptr);
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  static std::vector<std::string> Tokens() {
    std::vector<std::string> out;
    for (const auto& e : Attribution::events()) out.push_back(e.token);
    return out;
  }
};

TEST_F(OfferwallTest, ACompletedLevelSendsTheTokenOfItsFirstWholeEntry) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::string>> entries;
    int level;
    std::vector<std::string> expected;
  };
  // At level 3, "3:a:b" has one colon too many and "x3:c" has no plain number, while "03:zero"
  // reads as 3 and wins. The entry "3:" counts as a match with no token, so the search ends there
  // and "3:later" is not used.
  const Case cases[] = {
      {"no list", std::nullopt, 3, {}},
      {"an empty list", std::vector<std::string>{}, 3, {}},
      {"the first entry of the level", std::vector<std::string>{"2:two", "3:three", "3:later"}, 3, {"three"}},
      {"entries of other forms are passed over", std::vector<std::string>{"3:a:b", "x3:c", "03:zero"}, 3, {"zero"}},
      {"an empty token sends nothing", std::vector<std::string>{"3:", "3:later"}, 3, {}},
      {"no entry for the level", std::vector<std::string>{"2:two"}, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Events add up over the run, so each case starts from none.
    Attribution::Reset();
    Orvanta::remoteConfig().OfferwallProgressionData = c.entries;
    Orvanta::LevelComplete(c.level, "CT_SA_3");
    EXPECT_EQ(Tokens(), c.expected);
  }
}

TEST_F(OfferwallTest, WithoutTheModuleALevelReportsNothingToTheOfferwall) {
  OrvantaSpace::OfferwallHook::Install(nullptr);
  Orvanta::remoteConfig().OfferwallProgressionData = std::vector<std::string>{"3:three"};
  Orvanta::LevelComplete(3, "CT_SA_3");
  EXPECT_TRUE(Tokens().empty());
}

TEST_F(OfferwallTest, TheLookupGivesTheFirstWholeEntrysTokenAndTheReportIsLogged) {
  using Kestrow::OrvantaExternals::Offerwall::Offerwall;
  const std::vector<std::string> entries{"twelve:no", "12:a:b", "12:ofw12", "12:later"};
  EXPECT_EQ(Offerwall::GetEventIdFromLevel(12, entries), "ofw12");
  EXPECT_EQ(Offerwall::GetEventIdFromLevel(7, entries), "");
  // An absent list is told apart from a list without the level.
  EXPECT_EQ(Offerwall::GetEventIdFromLevel(12, std::nullopt), std::nullopt);
  Engine::LogCapture capture;
  Orvanta::remoteConfig().OfferwallProgressionData = entries;
  Orvanta::LevelComplete(12, "CT_SA_3");
  EXPECT_EQ(Tokens(), std::vector<std::string>{"ofw12"});
  EXPECT_TRUE(capture.Contains("ofw12"));
}

}  // namespace
