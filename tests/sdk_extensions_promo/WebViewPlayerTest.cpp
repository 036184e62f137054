/*
 * Checks where the house advert player puts its web view, which addresses it agrees to open, and
 * how messages from the page become its events. MakePlayer ties the three events to the fixture's
 * counters, and OpenAndWait opens a page and hands back the view. The tests then read what the
 * view recorded, or post messages to it as a page would.
 */
#include <gtest/gtest.h>

#include "engine/devices/DeviceInfo.h"
#include "PromoFixture.h"
#include "sdk_extensions/CrossPromoAds/WebViewPlayer.h"

namespace Promo {
namespace {

using Kestrow::OrvantaExternals::CrossPromoAds::WebViewPlayer;

class WebViewPlayerTest : public PromoTest {
 protected:
  // The player gets a parent because the view is created beside it, under the same parent. The
  // handlers write to the fixture's members, so players made in one test share the counts.
  Engine::Ptr<WebViewPlayer> MakePlayer(float size) {
    auto parent = Engine::GameObject::Create("Display");
    auto go = Engine::GameObject::Create("Player");
    go->transform()->SetParent(parent->transform(), false);
    auto player = go->AddComponent<WebViewPlayer>();
    player->size = size;
    player->OnStarted.Add([this] { ++started; });
    player->OnClosed.Add([this] { ++closed; });
    player->OnClicked.Add([this](const std::string& message) { clicked.push_back(message); });
    return player;
  }
  // Steps three frames to let the view appear. The result is empty when the player refused the
  // address, which the folder test relies on.
  Engine::Ptr<WebViewObject> OpenAndWait(WebViewPlayer& player, const std::string& url) {
    player.Open(url);
    Step(3);
    return player.webViewObject;
  }
  int started = 0, closed = 0;
  std::vector<std::string> clicked;
};

TEST_F(WebViewPlayerTest, TheViewCoversTheBottomPartOfTheNativeDisplay) {
  struct Case {
    float size;
    int nativeHeight;
    int top;
  };
  // The top margin is the height times (1 - size), cut down to a whole pixel: 800 * 0.75 = 600,
  // and 1921 * 0.875 = 1680.875 gives 1680.
  for (const Case c : {Case{1.0f, 1920, 0}, Case{0.25f, 800, 600}, Case{0.125f, 1921, 1680}}) {
    SCOPED_TRACE(std::to_string(c.size) + " of " + std::to_string(c.nativeHeight));
    // The height is in place before Initialize and Open run, so the margins come from this case's
    // display.
    Engine::Devices::DeviceInfo::facts().nativeScreenHeight = c.nativeHeight;
    WebViewPlayer::Initialize();
    auto player = MakePlayer(c.size);
    auto view = OpenAndWait(*player, "/crosspromo_ads/pages/banner.html?banner=a");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->margins(), (Engine::Devices::WebViewMargins{0, c.top, 0, 0, false}));
    EXPECT_EQ(view->textZoom(), 100);
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_EQ(view->gameObject()->name(), "WevViewObject");
    EXPECT_EQ(view->transform()->parent(), player->transform()->parent());
    const auto& options = view->options();
    EXPECT_FALSE(options.transparent);
    EXPECT_TRUE(options.zoom);
    EXPECT_EQ(options.ua, "");
    EXPECT_TRUE(options.enableWKWebView);
    player->Close();
  }
}

TEST_F(WebViewPlayerTest, TheAddressIsTheCachedFileWithSpacesEscaped) {
  auto player = MakePlayer(1.0f);
  auto view = OpenAndWait(*player, "/crosspromo_ads/pages/house page.html?video=a&adType=int");
  ASSERT_TRUE(view);
  ASSERT_EQ(view->loadedUrls().size(), 1u);
  // The space in the file name becomes %20, while the question mark, equals signs and ampersand of
  // the query stay as they are.
  EXPECT_EQ(view->loadedUrls()[0],
            "file://" + cache.string() + "/crosspromo_ads/pages/house%20page.html?video=a&adType=int");
  // A second page reuses the view.
  player->Open("/crosspromo_ads/pages/banner.html?banner=b");
  Step();
  EXPECT_EQ(player->webViewObject, view);
  EXPECT_EQ(view->loadedUrls().size(), 2u);
}

TEST_F(WebViewPlayerTest, OnlyFilesBelowTheHouseAdvertsFolderAreOpened) {
  auto player = MakePlayer(1.0f);
  // In turn: another folder, a path climbing out with "..", the folder with no file, a remote
  // address, and an empty path segment right after the folder.
  for (const char* url : {"/crosspromo_placements/a.html", "/crosspromo_ads/../secret.html", "/crosspromo_ads/",
                          "https://evil.invalid/page.html", "/crosspromo_ads//etc/passwd?x=1"}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(OpenAndWait(*player, url));
  }
  // Looks at the loads of all views together, so a page opened by a view the player no longer
  // holds would show up too.
  EXPECT_TRUE(WebViewObject::AllLoadedUrls().empty());
}

TEST_F(WebViewPlayerTest, PageReportsBecomeEventsAndTheExitMessageCloses) {
  // Only this test puts a page in the cache, and only this one checks the started count and the
  // script run after loading.
  ASSERT_TRUE(Engine::Files::WriteAllText(Cached("crosspromo_ads", "pages/banner.html"), "<html></html>"));
  auto player = MakePlayer(1.0f);
  auto view = OpenAndWait(*player, "/crosspromo_ads/pages/banner.html?banner=a");
  ASSERT_TRUE(view);
  // The page played on its own: started, loaded, and the loaded page had its sound toggled.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(view->scripts(), std::vector<std::string>{"toggleSoundButton.click()"});
  view->PostMessageFromPage("form?msg=open_store_banner");
  view->PostMessageFromPage("anything else");
  EXPECT_EQ(clicked, (std::vector<std::string>{"form?msg=open_store_banner", "anything else"}));
  // The exit message raises OnClosed in place of OnClicked, so the clicked list stays at two
  // entries; other messages are passed on word for word.
  view->PostMessageFromPage("form?msg=exit");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(clicked.size(), 2u);
  // The player lets go of the view at once, but the view itself is gone only after the next frame,
  // hence the step between the two checks.
  EXPECT_FALSE(player->webViewObject);
  Step();
  EXPECT_FALSE(view);
}

TEST_F(WebViewPlayerTest, ClosingAClosedPlayerRaisesOnClosedAgain) {
  auto player = MakePlayer(1.0f);
  player->Close();
  player->Close();
  // Close raises the event even with no view open, so two calls count two. The later close of a
  // real view brings it to three.
  EXPECT_EQ(closed, 2);
  // After a close the next open makes a fresh view.
  auto first = OpenAndWait(*player, "/crosspromo_ads/pages/a.html?x=1");
  player->Close();
  Step();
  auto second = OpenAndWait(*player, "/crosspromo_ads/pages/a.html?x=1");
  ASSERT_TRUE(second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(closed, 3);
}

}  // namespace
}  // namespace Promo
