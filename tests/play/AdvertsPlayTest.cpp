// The real game from a fresh phone, online, straight into the hot dog truck, with the publisher
// serving short advert pacing: the banner comes up 5 s after the advert SDK is ready; the autopilot
// plays the truck through the joystick, and each time the hero hands a hot dog over (or a money
// label comes up over the hero after a pickup) the game may ask for an interstitial. The first hand-over after the start delay of a new installation opens
// the countdown window, the simulated interstitial plays and the countdown's money is paid; the
// stick the player holds while the advert covers the screen moves nothing, the player taps the
// advert's close button once its video has played and walks on afterwards; hand-overs within
// the interval show nothing and the first one after it shows the next. Closed and opened again, the
// game is no longer a new installation and waits only the shorter start delay.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/LoopbackPublisher.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/UI/InterstitialTimerUI.h"
#include "game/Core/UI/UIProvider/InterstitialTimerUIProvider.h"
#include "game/Core/UI/UIProvider/MoneyCounterUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "sdk/OrvantaAds.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::UI::Providers::InterstitialTimerUIProvider;
using Engine::Devices::AdMediation;
using Engine::Devices::PublisherPlugin;
using Infrastructure::Currencies::CurrencyType;
using OrvantaSpace::OrvantaAds;
using Svc::Service;

// The pacing the publisher serves: a new installation waits longer for its first interstitial.
constexpr int kAfterFirstStart = 90;
constexpr int kAfterStart = 10;
constexpr int kBetween = 25;

class AdvertsPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(25);
  }
  void TearDown() override {
    Unsubscribe();
    pilot.reset();
    publisher.reset();
    PlayFixture::TearDown();
  }
  // The plugin and the balances outlive a run; the next run listens afresh.
  void Unsubscribe() {
    PublisherPlugin::OnEventReceived().Remove(pluginSubscription);
    if (store) store->OnCurrencyValueAdded.Remove(storeSubscription);
    store = nullptr;
  }

  // Starts the game as a new process on the same phone, online, and plays until the hero works in
  // the truck; notes when the advert SDK became ready and when the banner showed.
  void Boot() {
    Unsubscribe();
    pilot.reset();
    publisher.reset();
    world.reset();
    ResetProcess();
    NewWorld();
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    publisher = std::make_unique<Content::LoopbackPublisher>();
    publisher->adConfigOverride = R"({"after_first_start":)" + std::to_string(kAfterFirstStart) +
                                  R"(,"after_start":)" + std::to_string(kAfterStart) +
                                  R"(,"between_interstitial":)" + std::to_string(kBetween) +
                                  R"(,"after_rewarded":0,"additional_time_settings":null})";
    ASSERT_TRUE(publisher->Start(*world));
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    adsReadyAt.reset();
    bannerAt.reset();
    events.clear();
    pluginSubscription = PublisherPlugin::OnEventReceived().Add([this](const std::string& name, const std::string& context) {
      events.push_back({name, context, Engine::Time::time()});
    });
    Content::LaunchApplication();
    // The publisher answers in real time; frames wait for it as a phone's would.
    for (int frame = 0; frame < 12000 && !InTruck(); ++frame) {
      Step();
      Watch();
      if (!OrvantaSpace::OrvantaManager::initialized) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(InTruck());
    hero = Service::Get<Svc::GameFactory>()->Player();
    ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 10.0));
    // Timed as the advert SDK times the request that follows it.
    hero->ItemsHolder()->OnItemRemoved.Add([this](auto*, auto*) {
      ++handedOver;
      handedOverAt = SinceStart();
    });
    store = Service::Get<Infrastructure::Currencies::CurrencyDataStore>();
    storeSubscription = store->OnCurrencyValueAdded.Add(
        [this](CurrencyType type, uint64_t amount, const std::string& place) {
          if (place == InterstitialTimerUI::kIncomePlace) paid.push_back({type, amount});
        });
    pilot.emplace(*world, App::Autopilot::Settings{.statusEvery = 0.0});
  }

  static bool InTruck() {
    auto loader = Engine::FindObjectOfType<Infrastructure::GameLoader>();
    if (!loader || !loader->StateMachine() ||
        !loader->StateMachine()->IsIn<Infrastructure::GameStates::GameLoopState>())
      return false;
    auto player = Service::Get<Svc::GameFactory>()->Player();
    return Service::Get<Svc::SceneLoader>()->loadedLocation == LocationKey::H1_HotDog_Truck && player &&
           player->IsInited();
  }

  void Watch() {
    if (!adsReadyAt && OrvantaAds::adsSdkInitialized) adsReadyAt = Engine::Time::time();
    if (!bannerAt && Engine::Devices::AdMediation::BannerVisible()) bannerAt = Engine::Time::time();
    // The money label that comes up over the hero after a pickup asks for one as well: counted
    // with the hand-overs.
    auto* labels = Core::UI::Providers::MoneyCounterUIProvider::Instance;
    const bool labelUp = labels && labels->spawnedMoneyCounterUI;
    if (labelUp && !moneyLabelUp) {
      ++handedOver;
      handedOverAt = SinceStart();
    }
    moneyLabelUp = labelUp;
  }

  static bool CountingDown() {
    auto* provider = InterstitialTimerUIProvider::Instance;
    return provider && provider->spawnedInterstitialTimerUI && provider->spawnedInterstitialTimerUI->isDisplayed;
  }
  // Seconds since the advert SDK started counting its start delay, in its own single precision.
  static double SinceStart() { return static_cast<float>(Engine::Time::time()) - OrvantaAds::gameStartTime; }

  struct HandOver {
    double at;  // SinceStart()
    bool opened;
    // A window that keeps interstitials away was up (the idle income's, come up by itself, or a
    // boost offer the autopilot walked into and is about to close).
    bool held = false;
  };
  // Lets the autopilot play until the first hand-over that opens the countdown; every hand-over on
  // the way is listed. False when none opened it in time.
  static bool IdleIncomeWindowUp() {
    auto* provider = Core::UI::Providers::IdleIncomeOfferUIProvider::Instance;
    return provider && provider->spawnedRvIdleIncomeUI && provider->spawnedRvIdleIncomeUI->isDisplayed;
  }
  bool PlayUntilACountdownOpens(std::vector<HandOver>& handOvers, double maxSeconds) {
    const double until = Engine::Time::time() + maxSeconds;
    while (Engine::Time::time() < until) {
      const int before = handedOver;
      const bool wasCountingDown = CountingDown();
      Step();
      Watch();
      if (pilot) pilot->Frame();
      const bool opened = !wasCountingDown && CountingDown();
      if (handedOver > before)
        handOvers.push_back({handedOverAt, opened, IdleIncomeWindowUp() || Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled});
      if (opened) return handedOver > before;
    }
    return false;
  }

  // From the countdown to the end of the advert, as the player sees it: the countdown runs, the
  // advert covers the screen and the stick held meanwhile moves nothing, the player taps its close
  // button once its video has played, the 100 money arrive, and the stick moves the hero again.
  void WatchTheCountdownAndTheAdvert() {
    auto window = InterstitialTimerUIProvider::Instance->spawnedInterstitialTimerUI;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->rewardText->text(), "+100");
    EXPECT_EQ(window->timerText->text().rfind("AD IN ", 0), 0u) << window->timerText->text();
    const size_t firstEvent = events.size();
    const size_t paidBefore = paid.size();
    ASSERT_TRUE(RunUntil(
        [&] {
          if (pilot) pilot->Frame();
          return Named("int_start", firstEvent).has_value();
        },
        8.0))
        << "the interstitial starts when the countdown has shrunk away";
    pilot.reset();
    EXPECT_FALSE(CountingDown());
    ASSERT_TRUE(RunUntil([] { return AdMediation::FullScreenShowing(); }, 2.0));
    // The hero, left by the autopilot, comes to rest behind the advert.
    Advance(0.5);
    const Engine::Vector3 behind = hero->transform()->position();
    Engine::InputInjector player(*world);
    player.SetJoystick(TestSupport::StickToward(Heading()));
    ASSERT_TRUE(RunUntil([] { return AdMediation::CloseButton().has_value(); }, 10.0));
    Advance(0.5);
    EXPECT_TRUE(AdMediation::FullScreenShowing()) << "the advert waits for its close button";
    EXPECT_LT(Engine::Distance(hero->transform()->position(), behind), 0.05f)
        << "the stick held while the advert shows does not move the hero";
    player.ReleaseJoystick();
    player.Tap(AdMediation::CloseButton()->center());
    ASSERT_TRUE(RunUntil([&] { return Named("int_closed", firstEvent).has_value(); }, 2.0));
    for (const char* name : {"int_start", "int_shown", "int_paid", "int_closed"})
      EXPECT_TRUE(Named(name, firstEvent)) << name;
    const auto revenue = Named("int_paid", firstEvent);
    ASSERT_TRUE(revenue);
    EXPECT_NE(revenue->context.find("\"revenue_cpm\""), std::string::npos) << revenue->context;
    ASSERT_EQ(paid.size(), paidBefore + 1);
    EXPECT_EQ(paid.back().type, CurrencyType::BlueMoney);
    EXPECT_EQ(paid.back().amount, 100u);
    EXPECT_FALSE(Svc::AdsProvider::isInterstitialRequested);
    closedAt = SinceStart();

    // The player takes the stick again and heads for the hatch, or for the first table when
    // already at the hatch.
    const Engine::Vector3 from = hero->transform()->position();
    {
      Engine::InputInjector stick(*world);
      stick.SetJoystick(TestSupport::StickToward(Heading()));
      EXPECT_TRUE(RunUntil([&] { return Engine::Distance(hero->transform()->position(), from) > 0.5f; }, 3.0))
          << "the joystick moves the hero once the advert has ended";
      stick.ReleaseJoystick();
    }
    pilot.emplace(*world, App::Autopilot::Settings{.statusEvery = 0.0});
  }

  // Toward the hatch, or toward the first table when already at the hatch.
  Engine::Vector3 Heading() const {
    const Engine::Vector3 from = hero->transform()->position();
    Engine::Vector3 to = PositionOf("HotDogs Provider");
    if (Engine::Distance(Flat(to), Flat(from)) < 1.5f) to = PositionOf("Table_1 Plate Provider");
    return Engine::Normalized(Flat(to) - Flat(from));
  }
  static Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0.0f;
    return v;
  }
  static Engine::Vector3 PositionOf(const std::string& name) {
    for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>())
      if (t->gameObject()->name() == name) return t->position();
    ADD_FAILURE() << "no " << name << " in the truck";
    return {};
  }

  struct Received {
    std::string name;
    std::string context;
    double at;
  };
  std::optional<Received> Named(const std::string& name, size_t from = 0) const {
    for (size_t i = from; i < events.size(); ++i)
      if (events[i].name == name) return events[i];
    return std::nullopt;
  }

  struct Paid {
    CurrencyType type;
    uint64_t amount;
  };

  std::unique_ptr<Content::LoopbackPublisher> publisher;
  std::optional<App::Autopilot> pilot;
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  std::optional<double> adsReadyAt;
  std::optional<double> bannerAt;
  std::vector<Received> events;
  std::vector<Paid> paid;
  int handedOver = 0;
  double handedOverAt = 0.0;
  bool moneyLabelUp = false;
  Infrastructure::Currencies::CurrencyDataStore* store = nullptr;
  Engine::SubscriptionId pluginSubscription{};
  Engine::SubscriptionId storeSubscription{};
  double closedAt = 0.0;
};

TEST_F(AdvertsPlayTest, TheBannerTheCountdownAndTheInterstitialsFollowThePacingAcrossARestart) {
  Boot();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(OrvantaSpace::OrvantaRemoteConfig::adsConfig.after_first_start, kAfterFirstStart);
  EXPECT_EQ(OrvantaSpace::OrvantaRemoteConfig::adsConfig.between_interstitial, kBetween);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("firstInstallation", 0), 0) << "a new installation";

  // The banner, 5 s after the advert SDK is ready.
  ASSERT_TRUE(RunUntil(
      [&] {
        Watch();
        pilot->Frame();
        return bannerAt.has_value() && Named("banner_start").has_value();
      },
      30.0));
  ASSERT_TRUE(adsReadyAt);
  EXPECT_NEAR(*bannerAt - *adsReadyAt, 5.0, 0.1);

  // The first hand-over after the new installation's start delay opens the countdown; none before.
  std::vector<HandOver> handOvers;
  ASSERT_TRUE(PlayUntilACountdownOpens(handOvers, 240.0)) << handOvers.size() << " hand-overs";
  ASSERT_GE(handOvers.size(), 2u) << "the hero handed hot dogs over before the start delay was up";
  for (size_t i = 0; i + 1 < handOvers.size(); ++i) {
    EXPECT_FALSE(handOvers[i].opened);
    EXPECT_LT(handOvers[i].at, kAfterFirstStart) << "a hand-over after the start delay was passed over";
  }
  EXPECT_GE(handOvers.back().at, kAfterFirstStart);
  WatchTheCountdownAndTheAdvert();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("firstInstallation", 0), 1);

  // Within the interval nothing shows; the first hand-over after it opens the next countdown. The
  // daily pass, when it starts meanwhile (after the second table), restarts the interval too, and
  // its introduction can keep the hero from the counter for the whole of it: then the next interval,
  // with the pass under way, is the one that shows it.
  for (int round = 0; round < 2; ++round) {
    handOvers.clear();
    const double since = closedAt;
    ASSERT_TRUE(PlayUntilACountdownOpens(handOvers, 120.0)) << handOvers.size() << " hand-overs";
    double intervalFrom = since;
    if (const auto daily = Named("daily_pass_started"))
      intervalFrom = std::max(intervalFrom, daily->at - OrvantaAds::gameStartTime);
    size_t within = 0;
    for (size_t i = 0; i + 1 < handOvers.size(); ++i) {
      if (!handOvers[i].held) {
        EXPECT_LE(handOvers[i].at - intervalFrom, kBetween) << "a hand-over after the interval was passed over";
      }
      ++within;
    }
    EXPECT_GE(handOvers.back().at - intervalFrom, kBetween);
    WatchTheCountdownAndTheAdvert();
    ASSERT_FALSE(HasFatalFailure());
    if (within > 0) break;
    EXPECT_EQ(round, 0) << "the hero handed hot dogs over within neither interval";
  }

  // Closed and opened again: no longer a new installation, so the shorter start delay holds.
  Boot();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("firstInstallation", 0), 1);
  handOvers.clear();
  ASSERT_TRUE(PlayUntilACountdownOpens(handOvers, 120.0)) << handOvers.size() << " hand-overs";
  for (size_t i = 0; i + 1 < handOvers.size(); ++i) EXPECT_LT(handOvers[i].at, kAfterStart);
  EXPECT_GE(handOvers.back().at, kAfterStart);
  EXPECT_LT(handOvers.back().at, kAfterFirstStart);
  WatchTheCountdownAndTheAdvert();
}

}  // namespace
}  // namespace PlayTest
