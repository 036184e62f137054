/*
 * Exercises WebViewObject and the app-open advert calls under simulated time. In both, callbacks
 * append short strings to one list called heard, so a single comparison checks which callbacks
 * came, what they carried and in what order. Initialisation, page loads and adverts progress as
 * the world is stepped, so their checks follow a Step, Advance or RunUntil.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Files.h"
#include "engine/devices/AdCalls.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/Devices.h"
#include "engine/devices/WebView.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Engine::Devices;

namespace {

class WebViewTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Devices::ResetForNewRun();
    view = GameObject::Create("View")->AddComponent<WebViewObject>();
    WebViewCallbacks callbacks;
    // The callbacks capture this and write to heard, so they may run only while the fixture is
    // alive.
    callbacks.cb = [this](const std::string& m) { heard.push_back("message " + m); };
    callbacks.started = [this](const std::string&) { heard.push_back("started"); };
    callbacks.ld = [this](const std::string&) { heard.push_back("loaded"); };
    callbacks.err = [this](const std::string& e) { heard.push_back("error " + e); };
    view->Init(std::move(callbacks), WebViewOptions{});
  }
  void TearDown() override {
    Devices::ResetForNewRun();
    WorldTest::TearDown();
  }
  Ptr<WebViewObject> view;
  std::vector<std::string> heard;
};

TEST_F(WebViewTest, ItReportsItselfInitialisedAFrameAfterInitAndRecordsWhatItWasAsked) {
  EXPECT_FALSE(view->IsInitialized());
  // Init does not take effect at once: the view still reports false before this frame and true
  // after it.
  Step();
  EXPECT_TRUE(view->IsInitialized());
  view->SetMargins(0, 600, 0, 0);
  view->SetTextZoom(100);
  view->SetVisibility(true);
  view->EvaluateJS("toggleSoundButton.click()");
  // SetMargins was given four values; the fifth member is expected to be left false.
  EXPECT_EQ(view->margins(), (WebViewMargins{0, 600, 0, 0, false}));
  EXPECT_TRUE(view->GetVisibility());
  EXPECT_EQ(view->scripts(), std::vector<std::string>{"toggleSoundButton.click()"});
  EXPECT_EQ(WebViewObject::Live().size(), 1u);
}

TEST_F(WebViewTest, ALocalPageThatExistsStartsThenLoadsAndAMissingOneFails) {
  // The process id in the folder name keeps test processes running at the same time from deleting
  // each other's pages.
  const auto folder = std::filesystem::temp_directory_path() / ("webview_" + std::to_string(::getpid()));
  ASSERT_TRUE(Files::WriteAllText((folder / "page one.html").string(), "<html></html>"));
  // The file on disk has a space in its name, while the address has %20 and a query. The page is
  // found only if the escape is decoded and ?a=1 is left out of the path.
  view->LoadURL("file://" + (folder / "page%20one.html").string() + "?a=1");
  Step(2);
  // A missing page gives the error alone: the expected list has no second "started" before it.
  view->LoadURL("file://" + (folder / "missing.html").string());
  Step(2);
  // No Step follows, so the page's message has to reach the callback within this call.
  view->PostMessageFromPage("form?msg=exit");
  EXPECT_EQ(heard, (std::vector<std::string>{"started", "loaded", "error net::ERR_FILE_NOT_FOUND", "message form?msg=exit"}));
  std::filesystem::remove_all(folder);
}

TEST(AppOpenMediation, AnAppOpenAdvertLoadsShowsCoversAndReportsLikeTheOtherFormats) {
  // This test has no fixture, so it builds its own world and resets the devices itself at both
  // ends.
  Engine::World world(TestSupport::TestWorldSettings());
  Devices::ResetForNewRun();
  AdMediation::settings().viewerClosesAfterSeconds = 0.0;
  std::vector<std::string> heard;
  // This must be a reference, so that the listeners join the shared app-open events and not those
  // of a copy.
  auto& kind = AdMediation::AppOpen();
  kind.OnAdLoadedEvent.Add([&](const std::string& unit, const AdInfo& info) { heard.push_back("loaded " + unit + " " + info.adFormat); });
  kind.OnAdDisplayedEvent.Add([&](const std::string&, const AdInfo&) { heard.push_back("displayed"); });
  kind.OnAdRevenuePaidEvent.Add([&](const std::string&, const AdInfo&) { heard.push_back("paid"); });
  kind.OnAdHiddenEvent.Add([&](const std::string&, const AdInfo&) { heard.push_back("hidden"); });
  kind.OnAdLoadFailedEvent.Add([&](const std::string&, const AdErrorInfo& e) { heard.push_back("failed " + e.code); });
  AdMediation::LoadAppOpenAd("unit");
  // Loading is not instant: the advert is not ready straight after the call, and the next line
  // gives it up to 2.0 s.
  EXPECT_FALSE(AdMediation::IsAppOpenAdReady("unit"));
  world.RunUntil([] { return AdMediation::IsAppOpenAdReady("unit"); }, 2.0);
  AdMediation::ShowAppOpenAd("unit");
  // Even with a closing delay of 0.0 the advert must still cover the screen after 0.1 s; the wait
  // below then allows up to 5 s for it to go.
  world.Advance(0.1);
  EXPECT_TRUE(AdMediation::FullScreenShowing());
  world.RunUntil([] { return !AdMediation::FullScreenShowing(); }, 5.0);
  // A failed load does not throw here, unlike a failed Java call. It arrives through the
  // load-failed event, with the code NO_FILL.
  AdMediation::SetAnswer("LoadAppOpenAd", NativeAnswer::Fail());
  AdMediation::LoadAppOpenAd("unit");
  world.Advance(1.0);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded unit APPOPEN", "displayed", "paid", "hidden", "failed NO_FILL"}));
  EXPECT_EQ(AdCalls::Count(AdMediation::kSdk, "ShowAppOpenAd"), 1u);
  Devices::ResetForNewRun();
}

}  // namespace
