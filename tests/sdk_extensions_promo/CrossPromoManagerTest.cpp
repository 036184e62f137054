/*
 * Takes the cross-promotion module through its whole course: config, media download, showing,
 * click, install, reward and save file. A test writes a level to the preferences, starts the
 * module with a section and a list of games, and waits for Ready() before it touches the manager.
 * From there it changes the level, the time, the installed packages or the pause state and watches
 * the published events, the opened links and the saved attributions. The manager and the event hub
 * are static, so both must be cleared between tests, and the manager also between cases that start
 * it again.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/PackageManager.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Factory.h"
#include "PromoFixture.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "sdk_extensions/CrossPromo/CrossPromo.h"
#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"
#include "sdk_extensions/CrossPromo/CrossPromoExtensions.h"
#include "sdk_extensions/CrossPromo/CrossPromoIO.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"
#include "sdk_extensions/CrossPromo/CrossPromoResourcesSetter.h"
#include "sdk_extensions/CrossPromo/CrossPromoSaveLoadSystem.h"
#include "sdk_extensions/CrossPromo/CrossPromoWindowed.h"
#include "test_support/DataFolder.h"

namespace Promo {
namespace {

namespace CP = Kestrow::OrvantaExternals::CrossPromo;
using CP::CrossPromoEvents;
using CP::CrossPromoManager;
using Engine::Devices::PackageManager;

constexpr const char* kCity = "com.orvanta.city";
constexpr const char* kFarm = "com.orvanta.farm";

class CrossPromoTest : public PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    CrossPromoManager::ResetForNewRun();
    OrvantaSpace::OrvantaRemoteConfig::debug = true;
    RegisterTemplate();
    // These handlers hold a pointer to the fixture inside a static hub, so TearDown has to remove
    // them before the fixture is destroyed.
    CrossPromoEvents::OnReceiveReward.Add([this](int reward) { rewards.push_back(reward); });
    CrossPromoEvents::OnHideWindow.Add([this] { ++hides; });
    CrossPromoEvents::OnNotAvailable.Add([this] { ++notAvailable; });
  }
  void TearDown() override {
    ClearHub();
    CrossPromoManager::ResetForNewRun();
    PromoTest::TearDown();
  }
  // Some tests add handlers that refer to their own local counters. Those are gone once the test
  // body ends, so the hub is emptied first in TearDown, before anything else there could raise an
  // event.
  static void ClearHub() {
    CrossPromoEvents::OnShowWindowWithDelay.Clear();
    CrossPromoEvents::OnShowWindowImmediately.Clear();
    CrossPromoEvents::OnHideWindow.Clear();
    CrossPromoEvents::OnDownloadButtonClicked.Clear();
    CrossPromoEvents::OnRequested.Clear();
    CrossPromoEvents::OnReadyToShow.Clear();
    CrossPromoEvents::OnNotAvailable.Clear();
    CrossPromoEvents::OnReceiveReward.Clear();
  }
  // The manager with its media loader, whose widgets stand for the window's.
  static void RegisterTemplate() {
    auto build = [](Engine::GameObject& root) {
      root.AddComponent<CrossPromoManager>();
      auto setter = root.AddComponent<CP::CrossPromoResourcesSetter>();
      setter->icon = Engine::UI::CreateUIObject("Icon", root.transform())->AddComponent<Engine::UI::Image>();
      setter->logo = Engine::UI::CreateUIObject("Logo", root.transform())->AddComponent<Engine::UI::Image>();
      setter->videoPlayer = root.AddComponent<Engine::Rendering::VideoPlayer>();
    };
    // Registered under the manager's own template name, so that starting the module builds this
    // object in place of the real window.
    Engine::Assets::Resources::Register<const Engine::Template>(
        CrossPromoManager::kTemplateName, std::make_shared<const Engine::Template>(CrossPromoManager::kTemplateName, build));
  }
  // The extra text is raw JSON members without a leading comma; the comma is added only when there
  // is something to join. It comes last, so a key repeated there, such as showAfterLevel in the
  // windowed test, follows the default of 5.
  std::string Section(const std::string& extra) const {
    return "{\"enabled\":true,\"showAfterLevel\":5,\"endpoint\":\"" + Endpoint() + "\"" + (extra.empty() ? "" : ",") +
           extra + "}";
  }
  static std::string Item(const std::string& package, const std::string& video, int reward,
                          const std::string& title = "T") {
    // The logo is a wide picture and the icon a square one, so a mix-up of the two shows in the
    // sprite widths.
    return "{\"packageName\":\"" + package + "\",\"title\":\"" + title + "\",\"reward\":" + std::to_string(reward) +
           ",\"androidClickUrl\":\"https://track.invalid/" + package + "?a=1\",\"video\":\"" + video +
           "\",\"logo\":\"" + Samples::kWidePicture + "\",\"icon\":\"" + Samples::kSquarePicture + "\"}";
  }
  static std::string Items() {
    // The city game stands first and is the one offered until it is attributed; the farm game then
    // follows. The rewards differ, 30 and 20, so a payment tells which game it was for.
    return "{\"items\":[" + Item(kCity, Samples::kVideoCity, 30) + "," + Item(kFarm, Samples::kVideoFarm, 20) + "]}";
  }
  // Only the stored preference changes and nothing is called. The module notices by itself after a
  // short while, which is why tests play a second or two after a level change.
  static void SetLevel(int level) { Engine::PlayerPrefs::SetInt("orvanta_level", level); }
  void Start(const std::optional<std::string>& section, const std::string& items = Items()) {
    // The config has to be in place before Initialize. A section of nullopt stands for a config
    // without this module.
    Orvanta::remoteConfig().CrossPromoData = section;
    Orvanta::remoteConfig().CrossPromoItemsData = items;
    CP::CrossPromo::Initialize();
    Step();
  }
  // The pointer is not checked, so use this only once the module has started.
  static CrossPromoManager& Manager() { return *CrossPromoManager::instance; }
  bool Ready() {
    // The instance may not exist yet while this polls, hence the check before the flag is read.
    return PlayUntil([] { return CrossPromoManager::instance && CrossPromoManager::instance->isReadyToShow; }, 30.0);
  }
  static std::string Current() {
    return CrossPromoManager::CurrentCrossPromoItem ? CrossPromoManager::CurrentCrossPromoItem->packageName : "";
  }
  static std::optional<std::string> SaveFile() {
    return Engine::Files::ReadAllText(Engine::Files::PersistentDataPath() + "/CrossPromoSaveData.json");
  }
  void LeaveAndReturn() {
    world->SetApplicationPause(true);
    Step();
    world->SetApplicationPause(false);
    Step();
  }

  TestSupport::DataFolder data{"crosspromo"};
  // Amounts paid in the order they arrive, so a second payment shows as a second element.
  std::vector<int> rewards;
  int hides = 0;
  int notAvailable = 0;
};

TEST_F(CrossPromoTest, LevelModePassesOnlyTheStepsFromTheFirstLevelWhateverTheTime) {
  struct Case {
    int step;
    int level;
    bool shows;
  };
  // With showAfterLevel at 5, a level passes when its distance from 5 is a multiple of the step.
  // For step 3, level 11 is 6 away and shows, level 9 is 4 away and does not, and level 4 lies
  // below the start. Step 0 passes level 5 alone.
  const Case cases[] = {{0, 5, true}, {0, 6, false}, {0, 8, false}, {3, 5, true}, {3, 8, true}, {3, 11, true},
                        {3, 6, false}, {3, 7, false}, {3, 9, false}, {3, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", level " + std::to_string(c.level));
    // Every case loads its media at level 5 and only then moves to the level under test, so
    // readiness never depends on the case.
    SetLevel(5);
    // The time checks would hold every show back: level mode skips them.
    Start(Section("\"controlByLevel\":true,\"delayAfterStart\":1000,\"delayBetweenShows\":1000,\"showLevelStep\":" +
                  std::to_string(c.step)));
    ASSERT_TRUE(Ready());
    // Puts the next allowed time far ahead, on top of the two long delays in the section.
    Manager().nextShowTime = 1.0e6f;
    SetLevel(c.level);
    // Only the difference is compared, so shows recorded earlier do not matter.
    const size_t before = Contexts("crosspromo_shown").size();
    Manager().TryShowCrossPromo(true);
    EXPECT_EQ(Contexts("crosspromo_shown").size(), before + (c.shows ? 1 : 0));
    Relaunch();
    CrossPromoManager::ResetForNewRun();
  }
}

TEST_F(CrossPromoTest, TimeModeWaitsTheStartDelayAndThenTheDelayBetweenShows) {
  // Without controlByLevel, a level past the first one is enough; level 6 needs no step to fit.
  SetLevel(6);
  Start(Section("\"delayAfterStart\":3,\"delayBetweenShows\":10"));
  ASSERT_TRUE(Ready());
  Engine::LogCapture capture;
  Manager().TryShowCrossPromo(true);
  EXPECT_TRUE(capture.Contains("[CrossPromo] Crosspromo is not ready (time)."));
  // Passes the start delay of 3 seconds. After the show that follows, 5 seconds are too few for
  // the delay of 10, and 5 plus 5.5 are enough.
  Play(3.5);
  Manager().TryShowCrossPromo(true);
  ASSERT_EQ(Contexts("crosspromo_shown"), std::vector<std::string>{kCity});
  Play(5.0);
  Manager().TryShowCrossPromo(true);
  EXPECT_EQ(Contexts("crosspromo_shown").size(), 1u);
  Play(5.5);
  Manager().TryShowCrossPromo(true);
  EXPECT_EQ(Contexts("crosspromo_shown").size(), 2u);
}

TEST_F(CrossPromoTest, ALevelUpBelowTheWindowRequestsTheMediaAndTheWindowLevelShowsIt) {
  SetLevel(3);
  int delayed = 0;
  CrossPromoEvents::OnShowWindowWithDelay.Add([&] { ++delayed; });
  // The windowed view begins at level 10, above every level used here, so it cannot be what
  // requests the media.
  Start(Section("\"controlByLevel\":true,\"showLevelStep\":1,\"showWindowedAfterLevel\":10"));
  Play(1.5);
  EXPECT_EQ(Current(), "");
  // Level 4 is one below the first window level: the media are fetched ahead of time, but no
  // window is asked for until level 5.
  SetLevel(4);
  ASSERT_TRUE(Ready());
  EXPECT_EQ(Current(), kCity);
  EXPECT_EQ(delayed, 0);
  SetLevel(5);
  Play(2.0);
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(Contexts("crosspromo_shown"), std::vector<std::string>{kCity});
}

TEST_F(CrossPromoTest, TheMediaAreCachedAndSetBeforeTheGameCountsAsReady) {
  SetLevel(5);
  Start(Section(""));
  ASSERT_TRUE(Ready());
  auto setter = Manager().gameObject()->GetComponent<CP::CrossPromoResourcesSetter>();
  ASSERT_TRUE(setter->icon->sprite());
  // The square picture is 20 wide and the wide one 100, which proves that each went to its own
  // widget.
  EXPECT_EQ(setter->icon->sprite()->rect.width, 20.0f);
  ASSERT_TRUE(setter->logo->sprite());
  EXPECT_EQ(setter->logo->sprite()->rect.width, 100.0f);
  // The player gets the downloaded file, not the address on the server.
  EXPECT_EQ(setter->videoPlayer->url, "file://" + Cached("crosspromo", Samples::kVideoCity));
  EXPECT_FALSE(Manager().isRequested);
}

TEST_F(CrossPromoTest, AGameInstalledBeforeAnyClickIsRecordedSkippedAndNeverPaid) {
  // Installed before the module starts, so the install cannot be the result of a click.
  PackageManager::SetInstalled(kCity);
  SetLevel(5);
  Start(Section(""));
  ASSERT_TRUE(Ready());
  EXPECT_EQ(Current(), kFarm);
  EXPECT_TRUE(rewards.empty());
  EXPECT_TRUE(Contexts("crosspromo_rewarded").empty());
  // Both flags are true although nothing was clicked or paid. That marks the game as settled, so a
  // later start neither offers nor rewards it.
  EXPECT_EQ(SaveFile().value_or(""),
            "{\"attributions\":[{\"packageName\":\"com.orvanta.city\",\"clicked\":true,\"rewardReceived\":true}]}");
}

TEST_F(CrossPromoTest, ClickInstallAndReturnPayOnceAndMoveOnHalfASecondLater) {
  SetLevel(5);
  Start(Section(""));
  ASSERT_TRUE(Ready());
  CrossPromoEvents::DownloadButtonClicked();
  EXPECT_EQ(Contexts("crosspromo_clicked"), std::vector<std::string>{kCity});
  ASSERT_EQ(SystemBrowser::openedUrls().size(), 1u);
  // The link already has a query, so the campaign and creative are joined with "&".
  EXPECT_EQ(SystemBrowser::openedUrls()[0],
            "https://track.invalid/com.orvanta.city?a=1&adj_campaign=CrossPromo_Business_Tycoon&adj_creative=tycoon_city");
  // The install happens after the click and before the return, since the check for it runs when
  // the app comes back.
  PackageManager::SetInstalled(kCity);
  LeaveAndReturn();
  EXPECT_EQ(rewards, std::vector<int>{30});
  EXPECT_EQ(Contexts("crosspromo_rewarded"), std::vector<std::string>{kCity});
  // The paid game stays current at first; the farm game takes over half a second later, which the
  // 0.6 seconds cover.
  EXPECT_EQ(Current(), kCity);
  Play(0.6);
  EXPECT_EQ(Current(), kFarm);
  // A second return finds the city game paid and the farm game never clicked, so the rewards stay
  // at one.
  LeaveAndReturn();
  EXPECT_EQ(rewards.size(), 1u);
  EXPECT_EQ(hides, 0);
  // The next start finds the paid game settled.
  Relaunch();
  // The game is installed in the new run too, so only the saved record keeps it from being paid
  // again.
  PackageManager::SetInstalled(kCity);
  SetLevel(5);
  Start(Section(""));
  ASSERT_TRUE(Ready());
  EXPECT_EQ(Current(), kFarm);
  EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(CrossPromoTest, AReturnWithoutInstallHidesTheWindowAndAClickedGameIsNotOfferedAgain) {
  SetLevel(5);
  Start(Section(""));
  ASSERT_TRUE(Ready());
  CrossPromoEvents::DownloadButtonClicked();
  LeaveAndReturn();
  EXPECT_EQ(hides, 1);
  // The clicked game stays current and ready for the rest of this run. The click is already saved,
  // though, so the next start passes over it and offers the farm game.
  EXPECT_EQ(Current(), kCity);
  EXPECT_TRUE(Manager().isReadyToShow);
  EXPECT_TRUE(rewards.empty());
  Relaunch();
  SetLevel(5);
  Start(Section(""));
  ASSERT_TRUE(Ready());
  EXPECT_EQ(Current(), kFarm);
}

TEST_F(CrossPromoTest, WhenEveryGameIsAttributedTheModuleStops) {
  SetLevel(5);
  // One game is clicked but unpaid and the other paid. Either state takes a game off the offer, so
  // none is left.
  ASSERT_TRUE(Engine::Files::WriteAllText(
      Engine::Files::PersistentDataPath() + "/CrossPromoSaveData.json",
      "{\"attributions\":[{\"packageName\":\"com.orvanta.city\",\"clicked\":true,\"rewardReceived\":false},"
      "{\"packageName\":\"com.orvanta.farm\",\"clicked\":true,\"rewardReceived\":true}]}"));
  Start(Section("\"showAfterGameStart\":true"));
  Play(2.0);
  EXPECT_EQ(notAvailable, 1);
  EXPECT_FALSE(Manager().isEnabled);
  EXPECT_EQ(Current(), "");
  // The list is checked before any download, so no media are fetched for games that cannot be
  // offered.
  EXPECT_TRUE(server.Requests().empty());
  // A direct call must not get round the disabled state either.
  CrossPromoManager::Show(true);
  EXPECT_TRUE(Contexts("crosspromo_shown").empty());
}

TEST_F(CrossPromoTest, AnUnreadableSaveFileIsReportedAndTheListStartsAfresh) {
  SetLevel(5);
  ASSERT_TRUE(Engine::Files::WriteAllText(Engine::Files::PersistentDataPath() + "/CrossPromoSaveData.json", "{not json"));
  Engine::LogCapture capture;
  Start(Section(""));
  ASSERT_TRUE(Ready());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "[CrossPromo] CrossPromotion save file was invalid!"));
  EXPECT_EQ(Current(), kCity);
  CrossPromoEvents::DownloadButtonClicked();
  // The broken file is replaced at the click, and the record already holds the click while the
  // reward is still open.
  EXPECT_EQ(SaveFile().value_or(""),
            "{\"attributions\":[{\"packageName\":\"com.orvanta.city\",\"clicked\":true,\"rewardReceived\":false}]}");
}

TEST_F(CrossPromoTest, AnAbsentOrDisabledSectionLeavesTheModuleIdle) {
  const std::optional<std::string> sections[] = {std::nullopt, std::string(""), std::string("{}"),
                                                 std::string("{\"enabled\":false,\"showAfterLevel\":1}")};
  for (const auto& section : sections) {
    SCOPED_TRACE(section.value_or("(absent)"));
    // Level 9 is above every threshold, so only the section can keep the module idle. The "{}"
    // case shows that a section without "enabled" counts as off.
    SetLevel(9);
    Start(section);
    Play(3.0);
    EXPECT_FALSE(CrossPromoManager::Initialized);
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(server.Requests().empty());
    Relaunch();
    CrossPromoManager::ResetForNewRun();
  }
}

TEST_F(CrossPromoTest, BuyingNoAdsDuringTheRunEndsTheShowsUnlessAllowed) {
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "not allowed");
    SetLevel(5);
    Start(Section(std::string("\"controlByLevel\":true,\"showLevelStep\":1,\"allowWithNoAds\":") +
                  (allowed ? "true" : "false")));
    ASSERT_TRUE(Ready());
    OrvantaSpace::OrvantaManager::noAds = true;
    // Gives the module time to notice the purchase before the level changes.
    Play(1.5);
    // With a step of 1, level 6 passes the level rule, so the purchase alone decides: one show
    // when allowed, none otherwise.
    SetLevel(6);
    Play(2.0);
    EXPECT_EQ(Contexts("crosspromo_shown").size(), allowed ? 1u : 0u);
    Relaunch();
    CrossPromoManager::ResetForNewRun();
  }
}

TEST_F(CrossPromoTest, TheKeyboardKeySShowsAtOnceWithoutPacing) {
  SetLevel(5);
  int immediate = 0;
  // Listens to the immediate event, not the delayed one that level changes raise.
  CrossPromoEvents::OnShowWindowImmediately.Add([&] { ++immediate; });
  Start(Section("\"controlByLevel\":true,\"showLevelStep\":100"));
  ASSERT_TRUE(Ready());
  world->System<Engine::InputManager>().QueueKey(Engine::KeyCode::S, true);
  Step();
  EXPECT_EQ(immediate, 1);
}

TEST_F(CrossPromoTest, TheTrackingLinkCarriesTheEncodedCampaignAndCreative) {
  struct Case {
    const char* product;
    const char* video;
    const char* link;
  };
  // The product name is cut at the colon, trimmed, its runs of blanks become one underscore, and
  // the rest is percent-encoded, so "&" gives %26. The creative is the file name without folder
  // and extension and without each "_video": "a_video_b_video" becomes "a_b", while "x#y video"
  // keeps its last word because no underscore precedes it.
  const Case cases[] = {
      {"Business  Tycoon: Idle City", "videos/tycoon_city_video.mp4",
       "https://t.invalid/x?a=1&adj_campaign=CrossPromo_Business_Tycoon&adj_creative=tycoon_city"},
      {" Tycoon\tCity ", "v/a_video_b_video.mov", "https://t.invalid/x?a=1&adj_campaign=CrossPromo_Tycoon_City&adj_creative=a_b"},
      {"Tycoon & Co", "v/x#y video.mp4", "https://t.invalid/x?a=1&adj_campaign=CrossPromo_Tycoon_%26_Co&adj_creative=x%23y%20video"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    Engine::Devices::DeviceInfo::facts().productName = c.product;
    CP::CrossPromoItem item;
    item.androidClickUrl = "https://t.invalid/x?a=1";
    item.video = c.video;
    EXPECT_EQ(CrossPromoManager::ConstructClickUrl(item), c.link);
  }
  // The short title itself keeps single spaces; underscores come in only for the link.
  EXPECT_EQ(CP::CrossPromoExtensions::GetShortTitle("  Business   Tycoon : Idle"), "Business Tycoon");
}

TEST_F(CrossPromoTest, ATrackingLinkThatIsNotAWebAddressIsLoggedAndNotOpened) {
  SetLevel(5);
  const std::string items = "{\"items\":[" + std::string(Item(kCity, Samples::kVideoCity, 30)) + "]}";
  std::string local = items;
  local.replace(local.find("https://track.invalid/"), 22, "intent://evil/");
  Engine::LogCapture capture;
  Start(Section(""), local);
  ASSERT_TRUE(Ready());
  CrossPromoEvents::DownloadButtonClicked();
  EXPECT_TRUE(SystemBrowser::openedUrls().empty());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "[CrossPromo] Not an http or https address"));
  // The click still counts: the game is not offered again.
  EXPECT_NE(SaveFile().value_or("").find("com.orvanta.city"), std::string::npos);
}

TEST_F(CrossPromoTest, TheWindowedViewShowsTheShortTitleAndItsTapRecordsNoClick) {
  SetLevel(5);
  // Laid out inactive, as its screen's template is, and then enabled.
  auto view = Engine::UI::CreateUIObject("Windowed", nullptr);
  // The references below are filled in while the object is inactive, so the view is not enabled
  // with them unset.
  view->SetActive(false);
  auto windowed = view->AddComponent<CP::CrossPromoWindowed>();
  windowed->content = Engine::UI::CreateUIObject("Content", view->transform());
  windowed->videoTitle = Engine::UI::CreateUIObject("Title", windowed->content->transform())->AddComponent<Engine::UI::Text>();
  windowed->videoButton = Engine::UI::CreateUIObject("Video", windowed->content->transform())->AddComponent<Engine::UI::Button>();
  windowed->playButton = Engine::UI::CreateUIObject("Play", windowed->content->transform())->AddComponent<Engine::UI::Button>();
  windowed->videoPlayer = view->AddComponent<Engine::Rendering::VideoPlayer>();
  view->SetActive(true);
  // Enabled but with no game ready yet, the view hides its content and not itself, so it can still
  // react later.
  EXPECT_FALSE(windowed->content->activeSelf());
  const std::string items = "{\"items\":[" + Item(kCity, Samples::kVideoCity, 30, "Tycoon   City: Idle") + "]}";
  // Level 5 lies between the windowed view's start at 3 and the window's at 9, so the windowed
  // view alone is due.
  Start(Section("\"windowedEnabled\":true,\"showWindowedAfterLevel\":3,\"showAfterLevel\":9"), items);
  ASSERT_TRUE(Ready());
  Step();
  EXPECT_TRUE(windowed->content->activeSelf());
  EXPECT_EQ(windowed->videoTitle->text(), "Tycoon City");
  EXPECT_EQ(windowed->videoPlayer->url, "file://" + Cached("crosspromo", Samples::kVideoCity));
  // The tap opens the link and publishes its own event, but leaves no save file, unlike the
  // window's download button.
  windowed->videoButton->Press();
  EXPECT_EQ(Contexts("crosspromo_windowed_clicked"), std::vector<std::string>{kCity});
  EXPECT_EQ(SystemBrowser::openedUrls().size(), 1u);
  EXPECT_FALSE(SaveFile().has_value());
  // The return check is not armed: nothing is paid or hidden.
  PackageManager::SetInstalled(kCity);
  LeaveAndReturn();
  EXPECT_TRUE(rewards.empty());
  EXPECT_EQ(hides, 0);
  // Owning no-ads switches the view off.
  OrvantaSpace::OrvantaManager::noAds = true;
  // The view notices the purchase by itself after a moment, and then switches off its whole
  // object, not just the content.
  Play(1.5);
  EXPECT_FALSE(view->activeSelf());
}

}  // namespace
}  // namespace Promo
