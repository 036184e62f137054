#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Infrastructure/Services/AdsProvider.h"

namespace {

using Infrastructure::Services::AdsProvider;

class AdsProviderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    AdsProvider::IsInterstitialForceDisabled = false;
    AdsProvider::isInterstitialRequested = false;
  }
};

// No interstitial is ever ready yet: a request the provider lets through is refused by the SDK,
// which runs the end handler at once (caller's callback, then the end event, pending cleared).
TEST_F(AdsProviderTest, InterstitialRequestsAreDroppedWhileSwitchedOffOrPendingAndOtherwiseEndAtOnce) {
  struct Case {
    const char* name;
    bool forceDisabled, requested;
    std::vector<std::string> expected;
  } cases[] = {
      {"switched off", true, false, {}},
      {"pending", false, true, {}},
      {"free", false, false, {"callback", "end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsProvider::IsInterstitialForceDisabled = c.forceDisabled;
    AdsProvider::isInterstitialRequested = c.requested;
    std::vector<std::string> journal;
    auto start = AdsProvider::OnInterstitialStart.Add([&] { journal.push_back("start"); });
    auto end = AdsProvider::OnInterstitialEnd.Add([&] { journal.push_back("end"); });
    EXPECT_FALSE(AdsProvider::IsInterstitialAvailable("int_action_complete", 0));
    AdsProvider::ShowInterstitial("int_action_complete", [&] { journal.push_back("callback"); });
    EXPECT_EQ(journal, c.expected);
    EXPECT_EQ(AdsProvider::isInterstitialRequested, c.requested);
    AdsProvider::OnInterstitialStart.Remove(start);
    AdsProvider::OnInterstitialEnd.Remove(end);
  }
  AdsProvider::ShowInterstitial("int_action_complete");  // without a callback
}

}  // namespace
