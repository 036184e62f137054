#pragma once
// The real game in a test world: each test starts as a new process would, and boots the embedded
// content to the game loop in the city.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/PassTapper.h"
#include "app/autopilot/WindowTapper.h"
#include "game/Core/Stars/Star.h"
#include "game/Core/UI/Businesses/BusinessNameUI.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "game/BriskenExtensions/RatePopup/Custom/CustomRatePopupUI.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/RatePopupProviders.h"
#include "game/Features/LeaderBoard/ConsumableItems/Creators/LeaderboardConsumableItemsCreator.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardConsumableItem_RewardUI.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "sdk_extensions/Discord/DiscordManager.h"
#include "sdk_extensions/Discord/DiscordUI.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"
#include "content/CityIntro.h"
#include "content/Content.h"
#include "engine/devices/AdMediation.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/Foundation/UIConfigurationHelper.h"
#include "game/Core/UI/Offers/NoAdsOfferUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Helpers/SafeArea/SafeArea.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/SessionData.h"
#include "sdk/Orvanta.h"
#include "test_support/DataFolder.h"
#include "test_support/PlayerStick.h"
#include "test_support/WorldFixture.h"

namespace PlayTest {

class PlayFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dataFolder = std::make_unique<TestSupport::DataFolder>("play");
    ResetProcess();
  }
  void TearDown() override {
    WorldTest::TearDown();
    ResetProcess();
    dataFolder.reset();
  }
  // The SDK writes its settings and configuration cache there.
  std::unique_ptr<TestSupport::DataFolder> dataFolder;
  // What a new process starts with: no SDK state, no start-up switches, offline.
  static void ResetProcess() {
    Orvanta::ResetForNewRun();
    Infrastructure::Services::GlobalData::ResetStartupSwitches();
    Infrastructure::Services::SessionData::ResetForNewRun();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    Core::UI::Foundation::UIConfigurationHelper::ResetForNewRun();
    Kestrow::Helpers::SafeArea::ResetForNewRun();
    Infrastructure::Services::AdsProvider::ResetForNewRun();
    Core::IAP::IAPProvider::ResetForNewRun();
    Core::Shop::ShopController::ResetForNewRun();
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  }

  // Launches the game and runs until the loop state has the initialised player in the city.
  void BootToCity() { BootTo(LocationKey::CT_City); }
  // The same, in the location the game starts in; `watch`, when given, is told of every frame of the boot.
  void BootTo(LocationKey location, const std::function<void()>& watch = {}) {
    namespace Svc = Infrastructure::Services;
    Content::LaunchApplication();
    // A publisher answers in real time; frames wait for it as a phone's would. The boot gets 30
    // game seconds once the SDK has answered, and a minute of real time for the answer itself, so
    // a loaded machine slows the wait without failing it.
    const auto realDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int framesAnswered = 0;
    bool booted = false;
    RunUntil(
        [&] {
          if (watch) watch();
          // So do the downloads that follow it (the promotion modules' pages and pictures).
          if (Orvanta::initialized() && Engine::Net::HttpClient::Instance().PendingCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          if (!Orvanta::initialized()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (std::chrono::steady_clock::now() > realDeadline) return true;
          } else if (++framesAnswered > static_cast<int>(30.0 / world->frameStep())) {
            return true;
          }
          // The services are asked for only once the loop state has them all.
          auto loader = Engine::FindObjectOfType<Infrastructure::GameLoader>();
          if (!loader || !loader->StateMachine() ||
              !loader->StateMachine()->IsIn<Infrastructure::GameStates::GameLoopState>()) {
            return false;
          }
          auto player = Svc::Service::Get<Svc::GameFactory>()->Player();
          booted = Svc::Service::Get<Svc::SceneLoader>()->loadedLocation == location && player && player->IsInited();
          return booted;
        },
        3600.0);
    ASSERT_TRUE(booted);
    if (waitOutArrival) WaitOutArrival();
  }

  // A new player comes into the city by bus: the hero is put down at its stop and gets control 2 s
  // later. Runs until the bus is gone and the hero can move; nothing when no bus comes.
  void WaitOutArrival() {
    namespace Svc = Infrastructure::Services;
    if (!App::AutopilotSituation::BusDrivesNow()) return;
    ASSERT_TRUE(RunUntil(
        [&] {
          auto hero = Svc::Service::Get<Svc::GameFactory>()->Player();
          return !App::AutopilotSituation::BusDrivesNow() && hero && hero->gameObject()->activeInHierarchy() && hero->IsWork();
        },
        30.0))
        << "the bus brings the hero in and drives off";
  }
  // A test of the arrival itself clears it and watches.
  bool waitOutArrival = true;
  // A phone on which the bus has brought the player in before: the game starts at the street's
  // spawn point and the city's intro goes on from the truck's offer.
  void SeedPastArrival() {
    store->SetString(Content::kCityIntroSaveKey,
                     R"({"completeTasksID":["CT_intro_ftue_started","CT_intro_black_screen_on","CT_intro_hide_truck_area",)"
                     R"("CT_intro_bus_arrival","CT_intro_black_screen_off","CT_intro_bus_arrived","CT_intro_city_title",)"
                     R"("CT_intro_scene_complete"]})");
  }

  // Lets the autopilot play until the condition holds.
  bool Play(App::Autopilot& pilot, const std::function<bool()>& done, double maxSeconds) {
    return RunUntil(
        [&] {
          pilot.Frame();
          return done();
        },
        maxSeconds);
  }

  // The player closes the full-screen adverts that show (each takes every tap while it shows),
  // each with its close button once that shows.
  void CloseAdverts() {
    using Engine::Devices::AdMediation;
    for (int shown = 0; shown < 5 && AdMediation::FullScreenShowing(); ++shown) {
      ASSERT_TRUE(RunUntil([] { return AdMediation::CloseButton().has_value(); }, 40.0)) << "the video plays to its end";
      Engine::InputInjector(*world).Tap(AdMediation::CloseButton()->center());
      RunUntil([] { return !AdMediation::CloseButton().has_value(); }, 1.0);
    }
  }

  // A tap on the button where it is drawn (the finger goes down in one frame and up in the next,
  // when the button clicks); a button with nothing drawn is pressed as a tap would.
  void Tap(Engine::UI::Button* button) {
    ASSERT_TRUE(button && button->isActiveAndEnabled());
    // Under a full-screen advert the tap would go to the advert, not the button.
    ASSERT_FALSE(world->System<Engine::InputManager>().covered()) << "a full-screen advert covers the screen";
    if (const auto point = App::WindowTapper::TapPoint(*button)) {
      Engine::InputInjector(*world).Tap(*point);
    } else {
      button->Press();
    }
    Step(2);
  }

  // Stars out in the world or flying to the HUD counter: a flying star's world object is off until
  // it lands.
  static int StarsAbout() { return static_cast<int>(Engine::FindObjectsOfType<Core::Stars::Star>(true).size()); }
  static Core::UI::BusinessNameUI* NamingWindowShown() {
    auto* provider = Core::UI::Providers::BusinessNameUIProvider::Instance;
    auto* window = provider ? provider->spawnedBusinessNameUI.get() : nullptr;
    return window && window->IsShown() ? window : nullptr;
  }
  // The naming window a bought business brings up, read and answered as a player answers it:
  // the random name on offer is kept.
  void KeepOfferedName(double maxSeconds = 10.0) {
    ASSERT_TRUE(RunUntil([] { return NamingWindowShown() != nullptr; }, maxSeconds)) << "the naming window comes up";
    Advance(App::WindowTapper::kReadTime);
    ASSERT_TRUE(NamingWindowShown());
    Tap(NamingWindowShown()->applyButton.get());
    ASSERT_TRUE(RunUntil([] { return !NamingWindowShown(); }, 2.0)) << "the name is taken";
  }

  // Holds the stick toward the point until the hero stands within `within` of it, easing off on
  // the last metre, then lets go. A full-screen advert that comes up on the way is closed as the
  // player closes it, with a tap on its close button once that shows; a pass's window that comes
  // up is answered as the autopilot answers it, the stick let go meanwhile.
  // A test's own answer to the windows that come up on a walk: true while one holds the player.
  // Without one, the no-ads offer's, the piggy bank's, the idle income's and a VIP's windows are closed.
  std::function<bool()> answerWindows;
  // The no-ads offer's, the piggy bank's, the idle income's and a touched VIP's windows, which come
  // up on their own and hold the hero while up, closed as a player closes them, a tap at a time:
  // true while one is up.
  bool CloseOfferWindows() {
    using Core::UI::Providers::NoAdsOfferUIProvider;
    using Core::UI::Providers::PiggyBankUIProvider;
    Engine::UI::Button* close = nullptr;
    if (auto* noAds = NoAdsOfferUIProvider::Instance ? NoAdsOfferUIProvider::Instance->spawnedOfferUI.get() : nullptr;
        noAds && noAds->IsShown())
      close = noAds->closeButton.get();
    else if (auto* piggy = PiggyBankUIProvider::Instance ? PiggyBankUIProvider::Instance->spawnedPiggyBankUI.get() : nullptr;
             piggy && piggy->closeButton && piggy->closeButton->isActiveAndEnabled())
      close = piggy->closeButton.get();
    else if (auto* idle = Core::UI::Providers::IdleIncomeOfferUIProvider::Instance
                              ? Core::UI::Providers::IdleIncomeOfferUIProvider::Instance->spawnedRvIdleIncomeUI.get()
                              : nullptr;
             idle && idle->isDisplayed)
      close = idle->closeButton.get();
    else if (auto* vip = Core::UI::Providers::VIPActorOfferUIProvider::Instance
                             ? Core::UI::Providers::VIPActorOfferUIProvider::Instance->spawnedVIPActorUI.get()
                             : nullptr;
             vip && vip->IsShown())
      close = vip->closeButton.get();
    else
      close = LaterWindowsClose();
    if (!close) return false;
    // A reopened game's clock starts again from 0, so a tap time from an earlier run is forgotten.
    const double now = Engine::Time::time();
    if ((now >= lastOfferTap + App::WindowTapper::kReadTime || now < lastOfferTap) && close->isActiveAndEnabled()) {
      lastOfferTap = now;
      if (const auto at = App::WindowTapper::TapPoint(*close))
        Engine::InputInjector(*world).Tap(*at);
      else
        close->Press();
    }
    return true;
  }
  double lastOfferTap = -1.0e9;
  // The leaderboard's windows (closed, or their reward collected), the rate popup ("not now") and
  // the community module's window, which also hold the hero while up; null when none is.
  Engine::UI::Button* LaterWindowsClose() {
    namespace LB = Features::Leaderboard;
    if (auto* service = Infrastructure::Services::Service::Find<LB::Foundation::Core::LeaderboardService>())
      for (auto* base : service->allCreators) {
        auto* creator = dynamic_cast<LB::ConsumableItems::LeaderboardConsumableItemsCreator*>(base);
        if (!creator) continue;
        auto* reward = creator->spawnedRewardUI.get();
        if (reward && reward->canvasGroup && reward->canvasGroup->gameObject()->activeInHierarchy() &&
            reward->collectButton && reward->collectButton->interactable())
          return reward->collectButton->gameObject()->activeSelf() ? reward->collectButton.get() : reward->continueButton.get();
        auto* main = creator->spawnedConsumableItemMainUI.get();
        if (main && main->IsOpen() && !main->IsAnimating()) return main->closeButton.get();
      }
    auto rateRoot = world->Find(Kestrow::Features::RatePopup::AndroidCustomRatePopupProvider::kTemplateName);
    if (auto rate = rateRoot ? rateRoot->GetComponent<Kestrow::Features::RatePopup::CustomRatePopupUI>() : nullptr;
        rate && rate->canvasGroup && rate->canvasGroup->interactable())
      return rate->cancelButton.get();
    namespace Community = Kestrow::OrvantaExternals::Discord;
    auto communityRoot = world->Find(Community::DiscordManager::kInstanceName);
    if (auto window = communityRoot ? communityRoot->GetComponentInChildren<Community::DiscordUI>(true) : nullptr;
        window && window->content && window->content->gameObject()->activeInHierarchy() && window->closeButton &&
        window->closeButton->gameObject()->activeInHierarchy())
      return window->closeButton.get();
    return nullptr;
  }
  bool WalkTo(Core::Characters::Player::Hero& hero, const Engine::Vector3& point, double maxSeconds,
              float within = 0.25f) {
    Engine::InputInjector stick(*world);
    double namingTappedAt = -1.0e9;
    App::PassTapper passWindows(App::WindowTapper::kTapInterval, App::WindowTapper::kReadTime);
    const auto tapPass = [&](Engine::UI::Button* button, const std::string&) {
      if (!button || !button->isActiveAndEnabled()) return false;
      if (const auto at = App::WindowTapper::TapPoint(*button))
        stick.Tap(*at);
      else
        button->Press();
      return true;
    };
    const bool arrived = RunUntil(
        [&] {
          if (const auto close = Engine::Devices::AdMediation::CloseButton()) stick.Tap(close->center());
          if (passWindows.Frame(Engine::Time::time(), tapPass) || (answerWindows ? answerWindows() : CloseOfferWindows())) {
            stick.ReleaseJoystick();
            return false;
          }
          // A naming window that comes up holds the stick: the player keeps the name it offers.
          if (auto* naming = NamingWindowShown()) {
            stick.ReleaseJoystick();
            // One tap, then time for its click before the next.
            if (Engine::Time::time() - namingTappedAt > App::WindowTapper::kTapInterval) {
              namingTappedAt = Engine::Time::time();
              tapPass(naming->applyButton.get(), "apply on the business name");
            }
            return false;
          }
          Engine::Vector3 to = point - hero.transform()->position();
          to.y = 0.0f;
          const float distance = Engine::Magnitude(to);
          if (distance < within) return true;
          stick.SetJoystick(TestSupport::StickToward(Engine::Normalized(to) * std::min(1.0f, distance + 0.3f)));
          return false;
        },
        maxSeconds);
    stick.ReleaseJoystick();
    return arrived;
  }
};

}  // namespace PlayTest
