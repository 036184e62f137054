#include <gtest/gtest.h>

#include "engine/data/PreferenceStore.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/JavaBridge.h"
#include "engine/devices/NativePlugins.h"
#include "engine/net/Http.h"
#include "engine/ui/Factory.h"
#include "ModuleFixture.h"
#include "sdk_extensions/AppCatalog/AppCatalog.h"
#include "sdk_extensions/AppCatalog/AppCatalogButton.h"
#include "sdk_extensions/AppCatalog/AppCatalogExtensions.h"
#include "sdk_extensions/AppCatalog/AppCatalogManager.h"
#include "sdk_extensions/AppCatalog/AppCatalogPlatformManager.h"

namespace {

namespace AC = Kestrow::OrvantaExternals::AppCatalog;
using Engine::Devices::AppCatalogPlugin;
namespace NativeMessages = Engine::Devices::NativeMessages;
using Engine::Net::Network;
using Engine::Net::NetworkReachability;

class AppCatalogTest : public Modules::ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    AC::AppCatalogManager::ResetForNewRun();
    AC::AppCatalog::OnCatalogOpen = nullptr;
    Network::SetReachability(NetworkReachability::NotReachable);
    ModuleTest::TearDown();
  }
  void Starts(const std::string& section) {
    Orvanta::remoteConfig().AppCatalogData = section;
    AC::AppCatalog::Initialize();
    Step(2);
  }
  void Catalog(const std::string& method, const std::string& argument = "") {
    NativeMessages::Send(AppCatalogPlugin::kCallbackObject, method, argument);
    Step();
  }
  // A screen's catalog button with its badge and the no-connection popup.
  Engine::Ptr<AC::AppCatalogButton> MakeButton() {
    auto root = Engine::UI::CreateUIObject("CatalogButton", nullptr);
    root->SetActive(false);
    auto button = root->AddComponent<AC::AppCatalogButton>();
    button->content = Engine::UI::CreateUIObject("Content", root->transform());
    button->button = button->content->AddComponent<Engine::UI::Button>();
    button->redDot = Engine::UI::CreateUIObject("RedDot", button->content->transform());
    auto popup = Engine::UI::CreateUIObject("NoConnection", nullptr);
    Engine::UI::RectOf(*popup)->SetAnchoredPosition(Engine::Vector2(10.0f, 20.0f));
    button->noInternetConnectionWarning = popup->AddComponent<AC::NoInternetConnectionWarning>();
    popup->SetActive(false);
    root->SetActive(true);
    return button;
  }
};

TEST_F(AppCatalogTest, TheButtonShowsByLevelOrStartCountAsTheConditionsSay) {
  struct Case {
    const char* name;
    const char* section;
    int level, starts;
    bool shown;
  };
  const Case cases[] = {
      {"both thresholds 0, either suffices", R"({"enabled":true})", 0, 0, true},
      {"all required, level short", R"({"enabled":true,"showAfterLevel":5,"showAfterSession":1,"requireAllConditions":true})", 3, 1, false},
      {"either, the start count holds", R"({"enabled":true,"showAfterLevel":5,"showAfterSession":1})", 3, 1, true},
      {"either, neither holds", R"({"enabled":true,"showAfterLevel":5,"showAfterSession":2})", 3, 1, false},
      {"off", R"({"enabled":false})", 9, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayerPrefs::SetInt("orvanta_level", c.level);
    Engine::PlayerPrefs::SetInt("orvanta_game_start_count", c.starts);
    Starts(c.section);
    auto button = MakeButton();
    Step(2);
    EXPECT_EQ(button->content->activeSelf(), c.shown);
    NewWorld();
    AC::AppCatalogManager::ResetForNewRun();
  }
}

TEST_F(AppCatalogTest, TheButtonComesOnceThePlayerReachesTheLevelDuringPlay) {
  Engine::PlayerPrefs::SetInt("orvanta_level", 2);
  Starts(R"({"enabled":true,"showAfterLevel":3,"showAfterSession":9,"requireAllConditions":false})");
  auto button = MakeButton();
  Advance(3.0);
  EXPECT_FALSE(button->content->activeSelf());
  Engine::PlayerPrefs::SetInt("orvanta_level", 3);
  Advance(1.1);
  EXPECT_TRUE(button->content->activeSelf());
  EXPECT_TRUE(button->isEligibleToShow);
}

TEST_F(AppCatalogTest, ATapOpensTheCatalogWithTheCampaignAndAnOpenAndCloseSendTheirTwoLines) {
  Engine::Devices::DeviceInfo::facts().productName = "Business Tycoon: Idle";
  Starts(R"({"enabled":true,"catalogUrl":"https://catalog.example/games"})");
  int opened = 0;
  AC::AppCatalog::OnCatalogOpen = [&] { ++opened; };
  auto button = MakeButton();
  Step(2);
  button->button->Press();
  ASSERT_EQ(AppCatalogPlugin::openings().size(), 1u);
  EXPECT_EQ(AppCatalogPlugin::openings()[0].catalogUrl, "https://catalog.example/games");
  EXPECT_EQ(AppCatalogPlugin::openings()[0].campaignName, "Business_Tycoon");
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(button->redDot->activeSelf());
  Catalog("openAppCatalog");
  Catalog("closeAppCatalog");
  EXPECT_EQ(Contexts("app_catalog"), (std::vector<std::string>{R"(["open app catalog","close app catalog"])"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[AppCatalog] \nopen app catalog\nclose app catalog"));
}

TEST_F(AppCatalogTest, TheRecordNamesTheGamesAndPlayablesOpenedAndStartsAfreshAtEachOpen) {
  Starts(R"({"enabled":true,"catalogUrl":"https://catalog.example"})");
  AC::AppCatalog::Open();
  Catalog("openAppCatalog");
  Catalog("openGameInStore", "https://tycooncity.adj.st/store?id=1");
  Catalog("openGameInStore", "https://play.google.com/store/apps/details?id=x");
  Catalog("openPlayable", "https://cdn.example/playables/city_v2.html");
  Catalog("openPlayable", "not a url");
  Catalog("closeAppCatalog");
  AC::AppCatalog::Open();
  Catalog("closeAppCatalog");
  EXPECT_EQ(Contexts("app_catalog"),
            (std::vector<std::string>{R"(["open app catalog","open game: tycooncity.adj.st","open game: ",)"
                                      R"("open playable: city_v2.html","open playable: ","close app catalog"])",
                                      R"(["close app catalog"])"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Invalid URL: "));
}

TEST_F(AppCatalogTest, LinesAreQuotedSoNoneCanBreakTheArray) {
  struct Case {
    const char* log;
    const char* json;
  };
  const Case cases[] = {
      {"say \"hi\"\n", R"(["say \"hi\""])"},
      {"a\r\nb\rc\n\nd", R"(["a","b","c","d"])"},
      {"back\\slash\n", R"(["back\\slash"])"},
      {"tab\there\n", R"(["tab\u0009here"])"},
      {"", "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    EXPECT_EQ(AC::AppCatalogExtensions::ToJsonArray(c.log), c.json);
  }
}

TEST_F(AppCatalogTest, AddressPartsComeFromTheLinkDomainAndTheLastSegment) {
  namespace X = AC::AppCatalogExtensions;
  EXPECT_EQ(X::ExtractSubdomain("https://a.b.tycooncity.adj.st/x"), "tycooncity.adj.st");
  EXPECT_EQ(X::ExtractSubdomain("https://adj.st/x"), std::nullopt);
  EXPECT_EQ(X::ExtractSubdomain("https://tycooncity.example.com/x"), std::nullopt);
  EXPECT_EQ(X::ExtractFileName("https://cdn.example/a/b/c.mp4?x=1"), "c.mp4");
  EXPECT_EQ(X::ExtractFileName("https://cdn.example/"), std::nullopt);
  EXPECT_EQ(X::ExtractFileName("cdn.example/c.mp4"), std::nullopt);
}

TEST_F(AppCatalogTest, ABridgeFailureIsLoggedAsAnErrorAndTheTapEndsThere) {
  Starts(R"({"enabled":true,"catalogUrl":"https://catalog.example"})");
  AppCatalogPlugin::SetAnswer(Engine::Devices::NativeAnswer::Fail("java.lang.ClassNotFoundException: catalog"));
  auto button = MakeButton();
  Step(2);
  button->button->Press();
  EXPECT_TRUE(AppCatalogPlugin::openings().empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "java.lang.ClassNotFoundException: catalog"));
}

TEST_F(AppCatalogTest, WhileOfflineATapShowsThePopupAndASecondTapRestartsIt) {
  Starts(R"({"enabled":true,"catalogUrl":"https://catalog.example"})");
  auto button = MakeButton();
  Step(2);
  Network::SetReachability(NetworkReachability::NotReachable);
  auto popup = button->noInternetConnectionWarning;
  Engine::UI::RectTransform* rect = Engine::UI::RectOf(*popup->gameObject());
  button->button->Press();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  Advance(0.4);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 170.0f);
  button->button->Press();
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 20.0f);
  Advance(0.4 + 1.5 + 0.4);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(AppCatalogPlugin::openings().empty());
  EXPECT_TRUE(button->redDot->activeSelf());
}

}  // namespace
