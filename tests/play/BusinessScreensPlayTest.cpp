// The real game from a fresh phone in the hot dog truck, played with the autopilot while the
// player taps the business windows: the truck, once bought, asks for its name on its name board
// and the player keeps the random name; the business-task panel shows the tutorial's task and its
// button swings the camera to the hatch and back; stars fly into the HUD counter; a business
// becomes available; the completion window, when the game brings it, shows the rewards. Closed and
// opened again, the truck is still complete and keeps its name.
//
// The business screens in the real game from a fresh phone: the autopilot plays the truck and the
// player answers the style window at a table upgrade; and the settings window, its hidden console
// opener and the community invitation: the player sets the sounds and vibration, opens the
// developer page and adds money through it, later follows the community link for its gems, and
// the choices outlive a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "engine/console/DebugConsole.h"
#include "engine/data/Json.h"
#include "engine/devices/SystemBrowser.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/VibrationSettingsUI.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Locations/NameBoard.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessNameUI.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Businesses/BusinessUnlockUI.h"
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"
#include "game/Core/UI/Discord/DiscordPopup.h"
#include "game/Core/UI/HUD/StarsUIProvider.h"
#include "game/Core/UI/Settings/AudioSettingsUI.h"
#include "game/Core/UI/Settings/CheatsOpen.h"
#include "game/Core/UI/Settings/SettingsUI.h"
#include "game/Core/UI/Settings/Settings_OpenButton.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/DiscordUIProvider.h"
#include "game/Core/UI/UIProvider/SettingsUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/DiscordService.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace PlayTest {
namespace {

using Core::UI::Providers::BusinessCompleteUIProvider;
using Core::UI::Providers::BusinessNameUIProvider;
using Core::UI::Providers::BusinessTaskUIProvider;
using Core::UI::Providers::BusinessUnlockUIProvider;

// What the player saw of the business windows, and what they tapped.
struct BusinessScreensPlaySeen {
  std::string offeredName;
  bool nameTapped = false;
  std::vector<std::string> randomNameEvents;
  bool panelTapped = false;
  int focuses = 0;
  int resets = 0;
  int mostStarsFlying = 0;
  bool bannerShown = false;
  std::string bannerTitle;
  size_t rewardCards = 0;
  bool completionTapped = false;
};

class BusinessScreensPlay : public TruckFixture {
 protected:
  // A tap where the button is drawn, as a finger gives it; false when it is not on screen.
  bool TapOnScreen(Engine::UI::Button* button) {
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    if (const auto point = App::WindowTapper::TapPoint(*button)) {
      Engine::InputInjector(*world).Tap(*point);
    } else {
      button->Press();
    }
    return true;
  }
  static int StarsFlying() {
    auto counter = Engine::FindObjectOfType<Core::UI::StarsUIProvider>();
    if (!counter) return 0;
    int n = 0;
    for (int i = 0; i < counter->transform()->childCount(); ++i)
      n += counter->transform()->GetChild(i) != counter->starIcon.get();
    return n;
  }
  // One frame of the player: the business windows are answered with taps, the rest is the
  // autopilot's. Returns whether the player tapped something.
  bool Answer(BusinessScreensPlaySeen& seen) {
    seen.mostStarsFlying = std::max(seen.mostStarsFlying, StarsFlying());
    if (auto* unlock = BusinessUnlockUIProvider::Instance ? BusinessUnlockUIProvider::Instance->spawnedBusinessUnlockUI.get() : nullptr;
        unlock && unlock->IsShown() && !seen.bannerShown) {
      seen.bannerShown = true;
      seen.bannerTitle = unlock->businessName ? unlock->businessName->text() : "";
    }
    auto* naming = BusinessNameUIProvider::Instance ? BusinessNameUIProvider::Instance->spawnedBusinessNameUI.get() : nullptr;
    if (naming && naming->IsShown() && !seen.nameTapped) {
      seen.offeredName = naming->Name();
      seen.nameTapped = TapOnScreen(naming->applyButton.get());
      return seen.nameTapped;
    }
    auto* completed = BusinessCompleteUIProvider::Instance ? BusinessCompleteUIProvider::Instance->spawnedUI.get() : nullptr;
    if (completed && completed->IsShown() && completed->content->alpha() >= 1.0f && !seen.completionTapped) {
      seen.rewardCards = completed->consumableItemBars.size();
      seen.completionTapped = TapOnScreen(completed->applyButton.get());
      return seen.completionTapped;
    }
    auto* panel = BusinessTaskUIProvider::Instance ? BusinessTaskUIProvider::Instance->businessTaskUI.get() : nullptr;
    if (panel && panel->IsShowed() && panel->Target() && !seen.panelTapped && hero->IsWork()) {
      seen.panelTapped = TapOnScreen(panel->showtaskButton.get());
      return seen.panelTapped;
    }
    return false;
  }
  bool PlayAndAnswer(App::Autopilot& pilot, BusinessScreensPlaySeen& seen, const std::function<bool()>& done, double maxSeconds) {
    return RunUntil(
        [&] {
          if (!Answer(seen)) pilot.Frame();
          return done();
        },
        maxSeconds);
  }
  static Svc::GlobalData::SaveData& Save() { return *Service::Get<Svc::GlobalData>()->saveData; }
};

TEST_F(BusinessScreensPlay, BusinessWindowsTaskPanelAndStars) {
  // Online with the shipped configuration, which switches the completion window on.
  servedConfig = Content::LoopbackPublisher::SecondAnswer();
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  BootToTruck();
  ASSERT_FALSE(HasFatalFailure());
  BusinessScreensPlaySeen seen;
  auto events = Orvanta::OnEventSent().Add([&seen](const std::string& name, const std::string& context) {
    if (name == Core::UI::BusinessNameUI::kRandomNameEvent) seen.randomNameEvents.push_back(context);
  });
  auto* camera = Service::Get<Svc::CameraController>();
  camera->OnFocusOnTargetStart.Add([&seen] { ++seen.focuses; });
  camera->OnResetCameraPositionEnd.Add([&seen] { ++seen.resets; });
  auto* levels = hero->LevelController();
  ASSERT_NE(levels, nullptr);
  const int startLevel = levels->CurrentLevel();

  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    // The truck bought, its name board asks: the player keeps the name on offer.
    ASSERT_TRUE(PlayAndAnswer(pilot, seen, [&] { return seen.nameTapped; }, 300.0)) << "the naming window comes up";
    EXPECT_FALSE(seen.offeredName.empty());
    ASSERT_TRUE(RunUntil([] { return !BusinessNameUIProvider::Instance->spawnedBusinessNameUI; }, 2.0));
    EXPECT_EQ(seen.randomNameEvents, std::vector<std::string>{Content::kTruckNameBoard}) << "the random name kept, the bare id";
    auto board = Named<Core::Locations::NameBoard>(Content::kTruckNameBoard);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->signboardText->text(), seen.offeredName) << "the sign shows it";

    // The tutorial's task on the panel; the player taps its button and the camera goes to the hatch
    // and back.
    ASSERT_TRUE(PlayAndAnswer(pilot, seen, [&] { return seen.panelTapped; }, 300.0)) << "the task panel shows the task";
    ASSERT_TRUE(PlayAndAnswer(pilot, seen, [&] { return seen.resets > 0; }, 10.0));
    EXPECT_GE(seen.focuses, 1);

    // The truck grows to its completion: stars fly into the counter on the way and businesses become
    // available. The completion window comes with the level change that unlocks a business after
    // the truck is complete; when it comes, the player reads its rewards and taps it away.
    std::vector<std::string> said;
    pilot.print = [&said](const std::string& line) { said.push_back(line); };
    const auto completedTruck = [] { return Save().completedBusinesses.Contains(LocationKey::H1_HotDog_Truck); };
    ASSERT_TRUE(PlayAndAnswer(pilot, seen, [&] { return completedTruck() || seen.completionTapped; }, 1500.0)) << [&] {
      std::string all;
      for (size_t i = said.size() > 30 ? said.size() - 30 : 0; i < said.size(); ++i) all += said[i] + "\n";
      for (const auto& area : areas)
        if (area && !area->IsComplete()) all += "open: " + area->ID() + (area->IsShowed() ? " shown" : " hidden") + "\n";
      return all + pilot.StatusLine();
    }();
    PlayAndAnswer(pilot, seen, [&] { return seen.completionTapped; }, 60.0);
    EXPECT_TRUE(completedTruck());
    EXPECT_GT(seen.mostStarsFlying, 0) << "stars flew into the HUD counter";
    EXPECT_GT(levels->CurrentLevel(), startLevel) << "the stars raised the player's level";
    EXPECT_TRUE(seen.bannerShown) << "a business became available";
    EXPECT_FALSE(seen.bannerTitle.empty());
    if (seen.completionTapped) {
      EXPECT_GT(seen.rewardCards, 0u) << "the completion window shows its rewards";
      EXPECT_TRUE(RunUntil([] { return !BusinessCompleteUIProvider::IsSpawned(); }, 2.0)) << "it fades out and goes";
    }
  }
  Orvanta::OnEventSent().Remove(events);

  // Closed and opened again: the completed business and the truck's name are kept.
  const LocationKey left = Save().lastLocation.value();
  Reopen(60.0, false, left == LocationKey::None ? LocationKey::H1_HotDog_Truck : left);
  ASSERT_FALSE(HasFatalFailure()) << "reopened in " << static_cast<int>(Service::Get<Svc::SceneLoader>()->loadedLocation);
  EXPECT_TRUE(Save().completedBusinesses.Contains(LocationKey::H1_HotDog_Truck));
  EXPECT_EQ(Core::Infrastructure::Saves::SaveLoadSystem::Load<Core::Locations::NameBoard::SaveData>(Content::kTruckNameBoard).name,
            seen.offeredName);
}

}  // namespace
}  // namespace PlayTest

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Infrastructure::Currencies::CurrencyType;
using Svc::Service;

// Where a finger touches a control: the screen point across its rectangle at `across` (0 the left
// edge, 1 the right), if the event system routes a touch there to the control.
std::optional<Engine::Vector2> SettingsPlayPoint(const Engine::UI::Selectable& control, float across = 0.5f) {
  auto* rect = dynamic_cast<Engine::UI::RectTransform*>(control.transform());
  if (!rect || !control.isActiveAndEnabled()) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  const Engine::Vector2 point(corners[0].x + (corners[2].x - corners[0].x) * across, (corners[0].y + corners[2].y) * 0.5f);
  const auto hits = Engine::UI::EventSystem::RaycastAll(point);
  if (hits.empty() || !hits.front().gameObject) return std::nullopt;
  for (Engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
    if (t == control.transform()) return point;
  return std::nullopt;
}

class BusinessScreensSettingsPlay : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(21);
  }
  static Core::UI::Providers::SettingsUIProvider& SettingsPlayProvider() { return *Core::UI::Providers::SettingsUIProvider::Instance; }
  Core::UI::SettingsUI* SettingsPlayOpen() {
    auto& provider = SettingsPlayProvider();
    auto* open = provider.spawnedSettings_OpenButton->button.get();
    Tap(open);
    EXPECT_TRUE(RunUntil([&] { return provider.spawnedSettingsUI && provider.spawnedSettingsUI->IsShown(); }, 5.0));
    Advance(0.5);  // faded in
    return provider.spawnedSettingsUI.get();
  }
  void SettingsPlayClose(Core::UI::SettingsUI& window) {
    auto& provider = SettingsPlayProvider();
    Tap(window.closeButton.get());
    ASSERT_TRUE(RunUntil([&] { return !provider.spawnedSettingsUI; }, 5.0)) << "the window fades out and goes";
  }
  void SettingsPlayTapToggle(Engine::UI::Toggle& toggle) {
    const auto at = SettingsPlayPoint(toggle);
    ASSERT_TRUE(at) << toggle.gameObject()->name() << " can be touched";
    Engine::InputInjector(*world).Tap(*at);
    Step(2);
  }
  // The finger goes down on the slider's middle, slides to `to` of its width and lets go there.
  void SettingsPlayDrag(Engine::UI::Slider& slider, float to) {
    const auto from = SettingsPlayPoint(slider, 0.5f);
    const auto end = SettingsPlayPoint(slider, to);
    ASSERT_TRUE(from && end) << "the slider can be touched";
    Engine::InputInjector finger(*world);
    finger.TouchBegin(0, *from);
    Step();
    for (int i = 1; i <= 4; ++i) {
      finger.TouchMove(0, *from + (*end - *from) * (static_cast<float>(i) / 4.0f));
      Step();
    }
    finger.TouchEnd(0);
    Step(2);
  }
  static uint64_t SettingsPlayBalance(CurrencyType type) {
    return Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->GetValue(type);
  }
  static Svc::GlobalData::SaveData& SettingsPlaySaved() { return *Service::Get<Svc::GlobalData>()->saveData; }
};

TEST_F(BusinessScreensSettingsPlay, SettingsCheatsAndCommunity) {
  BootToCity();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Core::UI::Providers::SettingsUIProvider::Instance && SettingsPlayProvider().spawnedSettings_OpenButton);
  // The autopilot buys the truck and walks in, where the HUD shows.
  const auto inTruck = [] {
    auto hero = Service::Get<Svc::GameFactory>()->Player();
    return Service::Get<Svc::SceneLoader>()->loadedLocation == LocationKey::H1_HotDog_Truck && hero && hero->IsWork();
  };
  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    ASSERT_TRUE(Play(pilot, inTruck, 300.0)) << pilot.StatusLine();
  }

  // The sounds slider dragged down to 0.05 snaps to silence when let go; vibration goes on.
  auto* window = SettingsPlayOpen();
  ASSERT_TRUE(window && window->audioSettings && window->vibrationSettings);
  auto& audio = *window->audioSettings;
  SettingsPlayDrag(*audio.soundsSlider, 0.05f);
  if (HasFatalFailure()) return;
  EXPECT_FLOAT_EQ(audio.soundsSlider->value(), 0.0f);
  EXPECT_FALSE(audio.soundsToggle->isOn());
  EXPECT_FLOAT_EQ(SettingsPlaySaved().soundsSettings.value(), 0.0f);
  SettingsPlayTapToggle(*window->vibrationSettings->toggle);
  EXPECT_TRUE(SettingsPlaySaved().vibrationSettings.value());
  SettingsPlayClose(*window);
  if (HasFatalFailure()) return;

  // Opened again, the hidden sequence on the version label and the toggles switches the
  // developer console's trigger on.
  auto& console = Engine::Console::DebugConsole::Current();
  EXPECT_FALSE(console.Open()) << "closed to players until the trigger is on";
  window = SettingsPlayOpen();
  ASSERT_TRUE(window);
  auto* cheats = window->GetComponent<Core::UI::CheatsOpen>().get();
  ASSERT_TRUE(cheats);
  const std::string code = cheats->password;
  for (size_t at = 0; at < code.size();) {
    const size_t end = code.find(']', at);
    ASSERT_NE(end, std::string::npos);
    const std::string key = code.substr(at, end + 1 - at);
    at = end + 1;
    if (key == cheats->versionButtonKey) Tap(cheats->versionButton.get());
    else if (key == cheats->firstToggleKey) SettingsPlayTapToggle(*cheats->firstToggle);
    else if (key == cheats->secondToggleKey) SettingsPlayTapToggle(*cheats->secondToggle);
    else if (key == cheats->thirdToggleKey) SettingsPlayTapToggle(*cheats->thirdToggle);
    else FAIL() << "no control enters " << key;
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(console.IsTriggerEnabled());
  SettingsPlayClose(*window);
  if (HasFatalFailure()) return;
  EXPECT_FLOAT_EQ(SettingsPlaySaved().soundsSettings.value(), 0.0f) << "the sequence leaves the sounds silent";

  // The developer page's "Add", pressed through the console as the runner presses it.
  ASSERT_TRUE(console.Open());
  const uint64_t before = SettingsPlayBalance(CurrencyType::BlueMoney);
  ASSERT_TRUE(console.Execute("set CurrencyCount 5000").ok);
  const auto pressed = console.Execute("press AddCurrencyValue");
  ASSERT_TRUE(pressed.ok) << pressed.output;
  EXPECT_EQ(SettingsPlayBalance(CurrencyType::BlueMoney), before + 5000);
  console.Close();

  // The autopilot plays the truck to its end; the community popup comes up after it.
  auto* community = Core::UI::Providers::DiscordUIProvider::Instance;
  ASSERT_TRUE(community);
  const auto popupShown = [&] {
    auto* popup = community->spawnedDiscordPopup.get();
    return popup && popup->content && popup->content->gameObject()->activeInHierarchy();
  };
  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    ASSERT_TRUE(Play(pilot, popupShown, 1500.0)) << pilot.StatusLine();
  }
  // A hot dog handed over as the popup came may have brought an interstitial over it: the player
  // closes that first.
  CloseAdverts();
  if (HasFatalFailure()) return;
  Advance(1.0);
  auto& popup = *community->spawnedDiscordPopup;
  EXPECT_EQ(popup.rewardText->text(), "+5");
  const uint64_t gems = SettingsPlayBalance(CurrencyType::Gem);
  std::vector<std::string> sources;
  Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->OnCurrencyValueAdded.Add(
      [&](CurrencyType type, uint64_t, const std::string& place) {
        if (type == CurrencyType::Gem) sources.push_back(place);
      });
  Tap(popup.goDiscordBtn.get());
  EXPECT_EQ(SettingsPlayBalance(CurrencyType::Gem), gems) << "offline: nothing is paid";
  EXPECT_TRUE(popupShown());
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  Advance(2.5);  // the warning's pause
  // A window that came up over the popup meanwhile (the piggy bank's) is closed as the player
  // closes it, and the popup is back.
  ASSERT_TRUE(RunUntil([&] { return !CloseOfferWindows() && popupShown(); }, 10.0));
  Tap(popup.goDiscordBtn.get());
  EXPECT_EQ(SettingsPlayBalance(CurrencyType::Gem), gems + 5);
  EXPECT_EQ(sources, std::vector<std::string>{"currency_income_discord"});
  EXPECT_FALSE(popupShown());
  const std::string link = Service::Get<Svc::DiscordService>()->remoteData.discordURL;
  EXPECT_EQ(link.rfind("https://", 0), 0u);
  EXPECT_EQ(Engine::Devices::SystemBrowser::openedUrls(), std::vector<std::string>{link});

  // Closed and opened again on the same phone.
  const LocationKey location = Service::Get<Svc::SceneLoader>()->loadedLocation;
  world.reset();
  ResetProcess();
  NewWorld();
  BootTo(location);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FLOAT_EQ(SettingsPlaySaved().soundsSettings.value(), 0.0f);
  EXPECT_TRUE(SettingsPlaySaved().vibrationSettings.value());
  EXPECT_TRUE(Service::Get<Svc::DiscordService>()->saveData.isFollowed);
  EXPECT_FALSE(Service::Get<Svc::DiscordService>()->saveData.isButtonEnabled);
}

}  // namespace
}  // namespace PlayTest

namespace PlayTest {
namespace {

using Core::UI::Providers::StuffVisualSelectionUIProvider;

// The piece of equipment whose upgrade waits for a style.
Engine::Ptr<Core::UpgradableStuff> StylePlayUpgrading() {
  for (const auto& stuff : Engine::FindObjectsOfType<Core::UpgradableStuff>())
    if (stuff && stuff->IsUpgradeProceed()) return stuff;
  return {};
}

class BusinessScreensStylePlay : public PlayFixture {
 protected:
  App::Autopilot::Settings stylePlayQuiet{.statusEvery = 0.0};
};

TEST_F(BusinessScreensStylePlay, StyleWindowAtTableUpgrade) {
  BootToCity();
  ASSERT_FALSE(HasFatalFailure());
  auto pilot = std::make_unique<App::Autopilot>(*world, stylePlayQuiet);
  // The autopilot buys the truck and its tables; the first table's upgrade asks for a style.
  ASSERT_TRUE(Play(*pilot, [] { return StuffVisualSelectionUIProvider::IsShowed(); }, 900.0)) << pilot->StatusLine();
  pilot.reset();
  auto window = StuffVisualSelectionUIProvider::Instance->spawnedStuffVisualSelectionUI;
  auto table = StylePlayUpgrading();
  ASSERT_TRUE(window && table);
  ASSERT_GE(window->visualBars.size(), 2u);
  std::vector<StyleType> previewed;
  table->onVisualChanged.Add([&](StyleType style) { previewed.push_back(style); }, table.get());
  Advance(0.5);  // the player reads the bars
  EXPECT_EQ(window->selectedStyle, StyleType::Style_1) << "the default style is on at first";

  // The second style's bar: the table shows it, nothing is saved yet.
  auto& second = *window->visualBars[1];
  Tap(second.selectButton.get());
  EXPECT_EQ(previewed, std::vector<StyleType>{StyleType::Style_2}) << "the table previews the tapped style";
  EXPECT_TRUE(second.selectionOutline->gameObject()->activeSelf());
  EXPECT_FALSE(window->visualBars[0]->selectionOutline->gameObject()->activeSelf());
  Advance(0.5);

  Tap(second.applyButton.get());
  ASSERT_TRUE(RunUntil([] { return !StuffVisualSelectionUIProvider::IsShowed(); }, 2.0)) << "applying closes the window";
  EXPECT_FALSE(table->IsUpgradeProceed());
  auto saved = Engine::Json::Parse(store->GetString(table->uniqueID, "{}"), "table save");
  ASSERT_TRUE(saved && saved->contains("stuffStyle"));
  EXPECT_EQ((*saved)["stuffStyle"].get<int>(), static_cast<int>(StyleType::Style_2)) << "the applied style is kept";
  EXPECT_FALSE(StuffVisualSelectionUIProvider::Instance->spawnedStuffVisualSelectionUI) << "the window is gone";
}

}  // namespace
}  // namespace PlayTest
