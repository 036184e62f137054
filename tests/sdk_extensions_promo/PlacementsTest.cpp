/*
 * Runs the placement widgets against the loopback server. StartManager feeds in the remote config,
 * OpenScreen builds one widget per size, and the tests then watch the sprites, fetch flags, click
 * addresses, reported events and requests that result. Every test that needs the widgets starts
 * the manager first and opens the screen second. Waiting is done by stepping game time with Play
 * and PlayUntil, so the durations given are limits in game seconds.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "PromoFixture.h"
#include "sdk_extensions/CrossPromoPlacements/AdaptiveBanner.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacements.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsBanner.h"

namespace Promo {
namespace {

namespace Placements = Kestrow::OrvantaExternals::CrossPromoPlacements;
using Placements::AdaptiveBanner;
using Placements::AdSizes;
using Placements::CrossPromoPlacementsBanner;
using Placements::CrossPromoPlacementsManager;

class PlacementsTest : public PromoTest {
 protected:
  // Both config strings are stored before Initialize, so the manager finds them when it starts;
  // the one step afterwards gives it a frame to run.
  void StartManager(const std::string& section, const std::string& items = Samples::PlacementsItemsSection()) {
    Orvanta::remoteConfig().CrossPromoPlacementsData = section;
    Orvanta::remoteConfig().CrossPromoPlacementsItemsData = items;
    Placements::CrossPromoPlacements::Initialize();
    Step();
  }
  // A screen with a wide widget and a square one, once the manager has started.
  void OpenScreen() {
    screen = Engine::UI::CreateUIObject("Screen", nullptr);
    screen->AddComponent<Engine::UI::Canvas>();
    Engine::UI::RectOf(*screen)->SetSizeDelta({1000.0f, 1600.0f});
    for (const AdSizes size : {AdSizes::Banner, AdSizes::Square}) {
      auto go = Engine::UI::CreateUIObject(Placements::AdSizeName(size), screen->transform());
      auto widget = go->AddComponent<CrossPromoPlacementsBanner>();
      // Image, button and size are filled in before the next Step, so they are set by the time a
      // frame runs on the widget.
      widget->image = go->AddComponent<Engine::UI::Image>();
      widget->button = go->AddComponent<Engine::UI::Button>();
      widget->adSize = size;
    }
    Step(2);
  }
  // Passing true also finds inactive children, which matters because a hidden widget has
  // deactivated its own object. The result is empty for a size the screen lacks, and callers
  // dereference it unchecked, so ask only for the two sizes OpenScreen makes.
  Engine::Ptr<CrossPromoPlacementsBanner> Widget(AdSizes size) const {
    for (const auto& w : screen->GetComponentsInChildren<CrossPromoPlacementsBanner>(true))
      if (w->adSize == size) return w;
    return {};
  }
  // Returns as soon as the widget has a sprite, or false after 20 game seconds without one.
  bool Shown(AdSizes size) {
    return PlayUntil([&] { return Widget(size)->image->sprite() != nullptr; }, 20.0);
  }
  Engine::Ptr<Engine::GameObject> screen;
};

TEST_F(PlacementsTest, EachWidgetShowsPicturesOfItsOwnSizeAndATapOpensItsLink) {
  StartManager(Samples::PlacementsSection(Endpoint()));
  OpenScreen();
  ASSERT_TRUE(Shown(AdSizes::Banner));
  ASSERT_TRUE(Shown(AdSizes::Square));
  const auto wide = Widget(AdSizes::Banner);
  const auto square = Widget(AdSizes::Square);
  EXPECT_EQ(wide->_currentBanner, Samples::kWidePicture);
  EXPECT_EQ(square->_currentBanner, Samples::kSquarePicture);
  // The widths tell the two sample pictures apart, so a mix-up between the sizes would show here
  // even if the names matched.
  EXPECT_EQ(wide->image->sprite()->texture->width(), 100);
  EXPECT_EQ(square->image->sprite()->texture->width(), 20);
  // The two addresses share link and campaign and differ only in adj_creative, which ends in the
  // widget's size: tycoon_wide_Banner against tycoon_square_Square.
  EXPECT_EQ(wide->_clickUrl,
            std::string(Samples::kClickUrl) + "&adj_campaign=CrossPromoPlacements_Business_Tycoon&adj_creative=tycoon_wide_Banner");
  EXPECT_EQ(square->_clickUrl, std::string(Samples::kClickUrl) +
                                   "&adj_campaign=CrossPromoPlacements_Business_Tycoon&adj_creative=tycoon_square_Square");
  wide->button->Press();
  EXPECT_EQ(SystemBrowser::openedUrls(), std::vector<std::string>{wide->_clickUrl});
  EXPECT_EQ(Contexts("crosspromo_placements_clicked"), std::vector<std::string>{Samples::kWidePicture});
  // Another 31 seconds on screen must leave the count at two: time passing alone reports no
  // further showing.
  Play(31.0);
  EXPECT_EQ(Contexts("crosspromo_placements_shown").size(), 2u);
}

TEST_F(PlacementsTest, WidgetsStayHiddenWhenThePlacementsAreOffOrRemovedByNoAds) {
  struct Case {
    const char* name;
    bool noAds;
    // "missing" and "plain" are keywords handled in the loop; other non-empty text is JSON put in
    // before the section's closing brace, so {...} becomes {...,"allowWithNoAds":true}. That needs
    // a section whose very last character is the brace.
    std::string extra;
    bool shown;
  };
  const Case cases[] = {
      {"section missing", false, "missing", false},
      {"no adverts bought", true, "", false},
      {"no adverts bought, allowed with no adverts", true, R"("allowWithNoAds":true)", true},
      {"an endpoint that is not HTTPS", false, "plain", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Relaunch keeps the cache folder, so the last case runs after an earlier one has already
    // shown a picture, and must stay hidden all the same.
    Relaunch();
    OrvantaSpace::OrvantaManager::noAds = c.noAds;
    std::string section = Samples::PlacementsSection(Endpoint());
    if (c.extra == "missing") section.clear();
    else if (c.extra == "plain") section = Samples::PlacementsSection("http://promo.example.invalid");
    else if (!c.extra.empty()) section.insert(section.size() - 1, "," + c.extra);
    StartManager(section);
    Play(1.0);
    OpenScreen();
    Play(3.0);
    EXPECT_EQ(Widget(AdSizes::Banner)->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(Widget(AdSizes::Banner)->image->sprite() != nullptr, c.shown);
  }
}

TEST_F(PlacementsTest, AdaptiveBannerTakesItsParentsWidth) {
  auto parent = Engine::UI::CreateUIObject("Parent", nullptr);
  Engine::UI::RectOf(*parent)->SetSizeDelta({1000.0f, 500.0f});
  auto child = Engine::UI::CreateUIObject("Child", parent->transform());
  auto adaptive = child->AddComponent<AdaptiveBanner>();
  Step();
  // Width is the parent's width times widthPercent, and height is that width times
  // heightToWidthRatio. The untouched defaults give 1000 by 200, a ratio of 0.2.
  EXPECT_EQ(Engine::UI::RectOf(*child)->rect().size(), Engine::Vector2(1000.0f, 200.0f));
  adaptive->widthPercent = 0.5f;
  adaptive->heightToWidthRatio = 1.0f;
  // No frame passes between the new values and the check, so the size is recalculated by hand:
  // 1000 * 0.5 = 500 wide, then 500 * 1.0 = 500 high.
  adaptive->Recalculate();
  EXPECT_EQ(Engine::UI::RectOf(*child)->rect().size(), Engine::Vector2(500.0f, 500.0f));
}

TEST_F(PlacementsTest, AWidgetDeactivatedMidDownloadFetchesAgainWhenActivated) {
  // The wide picture takes half a second to arrive.
  const std::string body = Samples::Files()[5].body;
  // The slow route is in place before the manager starts, so the very first request meets it. The
  // body is picked by index, so reordering the sample files would serve another file under this
  // name.
  server.Route(std::string(Samples::kFolder) + "/" + Samples::kWidePicture, [body](const Engine::Net::LoopbackServer::Request&) {
    Engine::Net::LoopbackServer::Reply reply;
    reply.body = body;
    reply.contentType = "image/png";
    reply.delaySeconds = 0.5;
    return reply;
  });
  StartManager(Samples::PlacementsSection(Endpoint()));
  OpenScreen();
  const auto wide = Widget(AdSizes::Banner);
  // The delay has to outlast the frames OpenScreen plays; otherwise there would be no download
  // left to interrupt.
  ASSERT_TRUE(wide->_isFetching);
  wide->gameObject()->SetActive(false);
  Play(2.0);
  // Both flags must be down: a fetch left marked as running or as done would keep the widget from
  // starting over.
  EXPECT_FALSE(wide->_isFetching);
  EXPECT_FALSE(wide->_isFetched);
  wide->gameObject()->SetActive(true);
  EXPECT_TRUE(Shown(AdSizes::Banner));
  // Exactly two requests: the interrupted one, and a new one after activation.
  EXPECT_EQ(RequestsOf(Samples::kWidePicture).size(), 2u);
}

TEST_F(PlacementsTest, OfflineWithNothingCachedTheWidgetWaitsAndOnlineAgainItDownloads) {
  StartManager(R"({"enabled":true,"fetchInterval":3,"endpoint":")" + Endpoint() + R"("})");
  // The network goes away only after the manager has started but before a widget exists, so the
  // widgets meet it offline from their first frame.
  Reachable(false);
  OpenScreen();
  Play(2.0);
  const auto wide = Widget(AdSizes::Banner);
  EXPECT_FALSE(wide->_isFetching);
  EXPECT_FALSE(wide->image->sprite());
  EXPECT_TRUE(RequestsOf(Samples::kWidePicture).empty());
  Reachable(true);
  // Nothing but the network's return prompts the widget here. The fetchInterval of 3 fits well
  // inside the 20 seconds Shown allows.
  EXPECT_TRUE(Shown(AdSizes::Banner));
}

TEST_F(PlacementsTest, AnEmptyPictureListFailsTheFetchAndItIsTriedAgain) {
  StartManager(R"({"enabled":true,"fetchInterval":3,"endpoint":")" + Endpoint() + R"("})",
               R"({"items":[{"name":"x","androidClickUrl":"https://a.invalid/?a=1","banners":[],"squares":[]}]})");
  OpenScreen();
  const auto wide = Widget(AdSizes::Banner);
  Play(1.0);
  EXPECT_FALSE(wide->_isFetching);
  // The count so far is the baseline, so only errors logged later can satisfy the check. Four more
  // seconds exceed the fetchInterval of 3, which leaves room for another attempt.
  const size_t errors = log.Count(Engine::LogLevel::Error);
  Play(4.0);
  EXPECT_GT(log.Count(Engine::LogLevel::Error), errors);
}

}  // namespace
}  // namespace Promo
