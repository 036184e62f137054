// The real game online, from a fresh phone: once the truck's later areas are paid, the snake and
// line offers run; the player takes their stages by taps on the bars, offline for a free one and
// through the simulated store for a paid one, and the runs resume across restarts of the game
// until their life runs out while it is closed.
//
// The real game from a fresh phone and a fresh store account, online: the autopilot walks and pays
// the truck's areas (buying the newbie pack when it comes up, and answering the later offers as it
// answers every offer: it closes them); the player then answers the pick-one, one-time and generic
// offers by taps on their buttons, across restarts of the game with the clock moved on.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/WindowTapper.h"
#include "content/ContentAssets.h"
#include "content/LoopbackPublisher.h"
#include "content/Offers.h"
#include "content/StagedOffers.h"
#include "engine/data/Files.h"
#include "engine/devices/InAppStore.h"
#include "game/Core/IAP/Offers/IAPOffersProvider.h"
#include "game/Core/IAP/Offers/Newbie/NewbieOffer.h"
#include "game/Core/Offers/GenericOffers/GenericOffer.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferButton.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUI.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUIProvider.h"
#include "game/Core/Offers/LineOffers/UI/LineOfferUIProvider.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOffer.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUI.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"
#include "game/Core/Offers/PickOneOffers/PickOneOffer.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferButton.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUI.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUIProvider.h"
#include "game/Core/Offers/SnakeOffers/StagedOffer.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIProvider.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/Offers/NewbieOfferUI.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "sdk/OrvantaManager.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::IAP::IAPOfferState;
using Core::Offers::UI::LineOfferUIProvider;
using Core::Offers::UI::SnakeOfferUIProvider;
using Core::Offers::UI::StagedOfferUI;
using Engine::Devices::InAppStore;
using Engine::Devices::StoreAnswer;
using Infrastructure::Currencies::CurrencyType;
using Svc::Service;

// Both suites play on a fresh phone and store account, with the loopback publisher serving.
class OfferFamiliesFixture : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(62);
    InAppStore::Reset();
  }
  void TearDown() override {
    publisher.reset();
    PlayFixture::TearDown();
    InAppStore::Reset();
  }
  // A new process on the same phone and store account, `awaySeconds` after the last one closed,
  // with the publisher serving again.
  void NewProcess(double awaySeconds) {
    const int64_t closedAt = world ? world->clock().UtcNowTicks() : TestSupport::kTestStartUtcTicks;
    publisher.reset();
    world.reset();
    ResetProcess();
    InAppStore::SetListing(Content::StoreListing());
    InAppStore::UseAccountFile(Engine::Files::Combine(Engine::Files::PersistentDataPath(), "store_account.json"));
    auto settings = TestSupport::TestWorldSettings();
    settings.utcStartTicks = closedAt + static_cast<int64_t>(awaySeconds * Engine::kTicksPerSecond);
    NewWorld(settings);
    publisher = std::make_unique<Content::LoopbackPublisher>();
    ASSERT_TRUE(publisher->Start(*world));
  }
  std::unique_ptr<Content::LoopbackPublisher> publisher;
};

class SnakeLineOffersPlay : public OfferFamiliesFixture {
 protected:
  // Opens the game as a new process on the same phone, `awaySeconds` after the last one closed.
  void Open(LocationKey location, double awaySeconds = 0.0) {
    NewProcess(awaySeconds);
    if (HasFatalFailure()) return;
    Online(true);
    Content::LaunchApplication();
    for (int frame = 0; frame < 6000 && !OrvantaSpace::OrvantaManager::initialized; ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(RunUntil(
        [&] {
          auto player = Service::Has<Svc::GameFactory>() ? Service::Get<Svc::GameFactory>()->Player() : nullptr;
          return Service::Has<Svc::SceneLoader>() && Service::Get<Svc::SceneLoader>()->loadedLocation == location &&
                 player && player->IsInited();
        },
        60.0));
  }
  static void Online(bool online) {
    Engine::Net::Network::SetReachability(online ? Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : Engine::Net::NetworkReachability::NotReachable);
  }
  // The autopilot walks and pays until `areas` of the truck's areas have started; it closes the
  // offers' windows as they come up.
  void PlayToTruckLevel(int areas) {
    Open(LocationKey::CT_City);
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    EXPECT_TRUE(RunUntil(
        [&] {
          pilot.Frame();
          return Service::Get<Svc::GlobalData>()->saveData->currentSpendAreaData.value().curLevel >= areas;
        },
        900.0));
  }
  static StagedOfferUI* SnakeWindow() {
    return SnakeOfferUIProvider::Instance ? SnakeOfferUIProvider::Instance->spawnedOffer.get() : nullptr;
  }
  static StagedOfferUI* LineWindow() {
    return LineOfferUIProvider::Instance ? LineOfferUIProvider::Instance->spawnedOffer.get() : nullptr;
  }
  static Engine::UI::Button* SnakeHudButton() {
    auto* p = SnakeOfferUIProvider::Instance;
    return p && p->spawnedButton ? p->spawnedButton->button.get() : nullptr;
  }
  static Engine::UI::Button* LineHudButton() {
    auto* p = LineOfferUIProvider::Instance;
    return p && p->spawnedButton ? p->spawnedButton->button.get() : nullptr;
  }
  static Core::Offers::StagedOffer::SaveData StagedRecord(const char* id) {
    return Core::Infrastructure::Saves::SaveLoadSystem::Load<Core::Offers::StagedOffer::SaveData>(id);
  }
  static uint64_t StagedBalance(CurrencyType type) {
    return Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->GetValue(type);
  }
  // Closes whatever offer window the chain has up first, as a person does, until `window` is up.
  bool OpenStagedWindow(Engine::UI::Button* (*hud)(), StagedOfferUI* (*window)()) {
    for (int tries = 0; tries < 10; ++tries) {
      if (window() && window()->IsShown()) return true;
      auto* newbie = Core::UI::Providers::NewbieOfferUIProvider::Instance
                         ? Core::UI::Providers::NewbieOfferUIProvider::Instance->spawnedOffer.get()
                         : nullptr;
      if (newbie && newbie->IsShown()) {
        Tap(newbie->closeButton.get());
        Advance(1.0);
        continue;
      }
      // The no-ads offer or the piggy bank may come up first.
      if (CloseOfferWindows()) {
        Advance(1.0);
        continue;
      }
      // So may the level-up choice the paid areas' stars brought: its first choice is taken, as the
      // autopilot takes it.
      if (Core::UI::Providers::LevelUpsUIProvider::IsChoiceWindowShowed()) {
        App::WindowTapper taps(*world);
        RunUntil(
            [&] {
              taps.Frame(Engine::Time::time(), {});
              return !Core::UI::Providers::LevelUpsUIProvider::IsChoiceWindowShowed();
            },
            10.0);
        continue;
      }
      for (StagedOfferUI* other : {SnakeWindow(), LineWindow()})
        if (other && other != window() && other->IsShown()) {
          Tap(other->closeButton.get());
          Advance(1.0);
        }
      if (hud() && hud()->isActiveAndEnabled() && !(window() && window()->IsShown())) Tap(hud());
      RunUntil([&] { return window() && window()->IsShown(); }, 2.0);
    }
    return window() && window()->IsShown();
  }
  // Waits for the slide after a stage and the new current bar's dissolve.
  bool CurrentBarReady(StagedOfferUI* window, int stageIndex) {
    return RunUntil(
        [&] {
          auto& bars = window->itemsBars;
          return !bars.empty() && bars.front() && bars.front()->Data().index == stageIndex &&
                 bars.front()->purchaseButton->interactable();
        },
        5.0);
  }
};

TEST_F(SnakeLineOffersPlay, TheStagesAreTakenOfflineAndFromTheStoreWhileTheBarsSlideAndTheRunsResumeUntilTheyRunOut) {
  PlayToTruckLevel(3);
  ASSERT_FALSE(HasFailure());
  // Ten minutes later the game opens with both offers armed at start-up.
  Open(LocationKey::H1_HotDog_Truck, 600.0);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([] { return SnakeHudButton() && LineHudButton(); }, 400.0));
  ASSERT_TRUE(OpenStagedWindow(SnakeHudButton, SnakeWindow));
  auto* snake = SnakeWindow();
  ASSERT_EQ(snake->itemsBars.size(), 5u);
  EXPECT_EQ(snake->itemsBars.front()->Data().index, 0);
  EXPECT_EQ(StagedRecord(Content::kSnakeOfferUniqueId).offerState, IAPOfferState::Started);

  // The free first stage, offline.
  Online(false);
  const uint64_t money = StagedBalance(CurrencyType::BlueMoney);
  Tap(snake->itemsBars.front()->purchaseButton.get());
  EXPECT_GT(StagedBalance(CurrencyType::BlueMoney), money);
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u);
  Online(true);
  ASSERT_TRUE(CurrentBarReady(snake, 1));

  // A tap on a locked stage shows its warning.
  auto* locked = snake->itemsBars[2].get();
  Tap(locked->lockedButton.get());
  EXPECT_TRUE(locked->warning->isDisplayed);

  // The paid second stage, bought on the store: its gems arrive, the bars slide, the next unlocks.
  InAppStore::SetAnswer(InAppStore::kPurchase, StoreAnswer::Succeed());
  const uint64_t gems = StagedBalance(CurrencyType::Gem);
  Tap(snake->itemsBars.front()->purchaseButton.get());
  ASSERT_TRUE(RunUntil([&] { return StagedBalance(CurrencyType::Gem) > gems; }, 5.0));
  ASSERT_TRUE(CurrentBarReady(snake, 2));
  EXPECT_EQ(StagedRecord(Content::kSnakeOfferUniqueId).progressIndex, 2);
  Tap(snake->closeButton.get());
  Advance(1.0);

  // The line's column slides the same way after its free first stage.
  ASSERT_TRUE(OpenStagedWindow(LineHudButton, LineWindow));
  auto* line = LineWindow();
  ASSERT_EQ(line->itemsBars.size(), 3u);
  const uint64_t lineMoney = StagedBalance(CurrencyType::BlueMoney);
  Tap(line->itemsBars.front()->purchaseButton.get());
  EXPECT_GT(StagedBalance(CurrencyType::BlueMoney), lineMoney);
  ASSERT_TRUE(CurrentBarReady(line, 1));
  EXPECT_EQ(line->itemsBars.size(), 3u);
  Tap(line->closeButton.get());
  Advance(2.0);

  // Closed and opened an hour later: both runs resume where they were.
  Open(LocationKey::H1_HotDog_Truck, 3600.0);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([] { return SnakeHudButton() && LineHudButton(); }, 60.0));
  ASSERT_TRUE(OpenStagedWindow(SnakeHudButton, SnakeWindow));
  EXPECT_EQ(SnakeWindow()->itemsBars.front()->Data().index, 2);
  ASSERT_TRUE(OpenStagedWindow(LineHudButton, LineWindow));
  EXPECT_EQ(LineWindow()->itemsBars.front()->Data().index, 1);
  Advance(2.0);

  // Opened again a day later: both ran out while the game was closed and show nothing.
  Open(LocationKey::H1_HotDog_Truck, 24.0 * 3600.0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(StagedRecord(Content::kSnakeOfferUniqueId).offerState, IAPOfferState::Expired);
  EXPECT_EQ(StagedRecord(Content::kLineOfferUniqueId).offerState, IAPOfferState::Expired);
  Advance(40.0);
  EXPECT_FALSE(SnakeWindow());
  EXPECT_FALSE(LineWindow());
  EXPECT_FALSE(SnakeHudButton());
  EXPECT_FALSE(LineHudButton());
}

}  // namespace
}  // namespace PlayTest

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::IAP::IAPOfferState;
using Core::Offers::GenericOfferUIProvider;
using Core::Offers::OneTimeOfferUIProvider;
using Core::Offers::PickOneOfferUIProvider;
using Engine::Devices::InAppStore;
using Infrastructure::Currencies::CurrencyType;
using Svc::Service;

template <class Record>
Record PickOneOneTimeGenericRecord(const char* id) {
  return Core::Infrastructure::Saves::SaveLoadSystem::Load<Record>(id);
}
bool PickOneOneTimeGenericShown(const Core::Offers::OfferBundleWindow* window) { return window && window->IsShown(); }
Core::Offers::PickOneOfferUI* PickOneWindow() {
  return PickOneOfferUIProvider::Instance ? PickOneOfferUIProvider::Instance->spawnedOffer.get() : nullptr;
}
Core::Offers::OneTimeOfferUI* OneTimeWindow() {
  return OneTimeOfferUIProvider::Instance ? OneTimeOfferUIProvider::Instance->spawnedOffer.get() : nullptr;
}
Core::Offers::OneTimeOfferWarningUI* OneTimeWarning() {
  return OneTimeOfferUIProvider::Instance ? OneTimeOfferUIProvider::Instance->spawnedWarning.get() : nullptr;
}
Core::Offers::GenericOfferUI* GenericWindow() {
  return GenericOfferUIProvider::Instance ? GenericOfferUIProvider::Instance->spawnedOffer.get() : nullptr;
}

class PickOneOneTimeGenericOffersPlay : public OfferFamiliesFixture {
 protected:
  // Opens the game as a new process on the same phone, `awaySeconds` after the last one closed, and
  // plays until the hero is in `location`.
  void Open(LocationKey location, double awaySeconds = 0.0) {
    NewProcess(awaySeconds);
    if (HasFatalFailure()) return;
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    BootTo(location);
  }
  static int AreasPaid() { return Service::Get<Svc::GlobalData>()->saveData->currentSpendAreaData.value().curLevel; }
  static uint64_t Balance(CurrencyType type) {
    return Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->GetValue(type);
  }
  template <class Offer>
  static Offer* Find() {
    for (const auto& offer : Service::Get<Core::IAP::IAPOffersProvider>()->allOffers)
      if (auto* found = dynamic_cast<Offer*>(offer.get())) return found;
    return nullptr;
  }
  // What the popup chain shows now, by its provider's kind; empty when nothing.
  static std::string ChainShows() {
    auto& chain = Content::ContentAssets::Current().Get<Core::UI::Providers::UIChainProvider>("UIChainProvider");
    if (!chain.curActionData || !chain.curActionData->sender) return {};
    return typeid(*chain.curActionData->sender).name();
  }
};

TEST_F(PickOneOneTimeGenericOffersPlay, TheOffersComeUpAfterTheirAreasAndAreAnsweredByTapsAcrossRestarts) {
  Open(LocationKey::CT_City);
  ASSERT_FALSE(HasFatalFailure());
  {
    // The newbie pack is bought when it comes up; then the truck's areas up to the sixth are paid,
    // the later offers closed as they come (the one-time offer's warning too: dismissed).
    App::Autopilot buyer(*world, App::Autopilot::Settings{.statusEvery = 0.0, .buyOffers = true});
    ASSERT_TRUE(Play(buyer, [] {
      return PickOneOneTimeGenericRecord<Core::IAP::NewbieOffer::SaveData>("newbie_offer").offerState ==
             IAPOfferState::Purchased;
    }, 600.0));
  }
  // The pilot plays on this world only; it is let go before the game closes.
  auto pilotOwner = std::make_unique<App::Autopilot>(*world, App::Autopilot::Settings{.statusEvery = 0.0});
  App::Autopilot& pilot = *pilotOwner;
  ASSERT_TRUE(Play(pilot, [] { return AreasPaid() >= 5; }, 1800.0)) << "areas paid: " << AreasPaid();
  // The last activator's wait and the pause between offers, the pilot answering what comes up.
  ASSERT_TRUE(Play(pilot, [] {
    return PickOneOneTimeGenericRecord<Core::Offers::GenericOffer::SaveData>("generic_offer").offerState ==
               IAPOfferState::Started &&
           !PickOneOneTimeGenericShown(GenericWindow());
  }, 900.0));
  // The windows the pilot answers until the chain is idle.
  ASSERT_TRUE(Play(pilot, [] { return ChainShows().empty(); }, 120.0)) << ChainShows();
  Advance(2.0);

  // The one-time offer was closed and its warning closed: dismissed, one step up its ladder.
  const auto oneTime = PickOneOneTimeGenericRecord<Core::Offers::OneTimeOffer::SaveData>("one_time_offer");
  EXPECT_EQ(oneTime.offerState, IAPOfferState::Expired);
  EXPECT_EQ(oneTime.profitIndex, 1);

  // The pick-one offer's HUD button reopens its window; its first bar is bought.
  auto* pickOneButton = PickOneOfferUIProvider::Instance->spawnedButton.get();
  ASSERT_TRUE(pickOneButton);
  Tap(pickOneButton->button.get());
  ASSERT_TRUE(RunUntil([] { return PickOneWindow() && PickOneWindow()->IsShown(); }, 5.0)) << ChainShows();
  const uint64_t money = Balance(CurrencyType::BlueMoney);
  Tap(PickOneWindow()->bars.front()->purchaseButton.get());
  ASSERT_TRUE(RunUntil([] { return !PickOneWindow(); }, 5.0)) << "closed 1.4 s after the purchase";
  EXPECT_GT(Balance(CurrencyType::BlueMoney), money);
  EXPECT_EQ(PickOneOneTimeGenericRecord<Core::Offers::PickOneOffer::SaveData>("pick_one_offer").offerState,
            IAPOfferState::Purchased);

  // The generic offer's HUD button counts its life down and reopens the window.
  auto* genericButton = GenericOfferUIProvider::Instance->spawnedButton.get();
  ASSERT_TRUE(genericButton);
  const std::string before = genericButton->timerUI->timerText->text();
  Advance(2.0);
  EXPECT_NE(genericButton->timerUI->timerText->text(), before);
  // The piggy bank's or the no-ads offer's window may have come up meanwhile: closed by taps.
  ASSERT_TRUE(RunUntil([&] { return !CloseOfferWindows(); }, 30.0));
  Tap(genericButton->button.get());
  ASSERT_TRUE(RunUntil([] { return PickOneOneTimeGenericShown(GenericWindow()); }, 5.0)) << ChainShows();
  const auto generic = PickOneOneTimeGenericRecord<Core::Offers::GenericOffer::SaveData>("generic_offer");
  const std::string picture = GenericWindow()->icon->sprite()->name;
  Tap(GenericWindow()->closeButton.get());
  Advance(2.0);
  pilotOwner.reset();
  // The pilot may have finished the truck and gone on by now; the game reopens where it was left.
  const LocationKey left = Service::Get<Svc::SceneLoader>()->loadedLocation;

  // Reopened ten minutes later: the generic offer resumes with its grade, picture and time left.
  Open(left, 600.0);
  ASSERT_FALSE(HasFatalFailure());
  auto* resumed = Find<Core::Offers::GenericOffer>();
  ASSERT_TRUE(resumed);
  ASSERT_TRUE(RunUntil([] { return GenericWindow() != nullptr; }, 60.0));
  EXPECT_EQ(resumed->saveData.grade, generic.grade);
  EXPECT_EQ(GenericWindow()->icon->sprite()->name, picture);
  EXPECT_NEAR(resumed->lifeTimeTimer->RemainTimeInSeconds(),
              (generic.expiredDayTimeTicks - world->clock().UtcNowTicks()) / Engine::kTicksPerSecond, 5);
  Advance(2.0);

  // Reopened 37 hours later: the generic offer ran out while the game was closed and shows nothing;
  // the one-time offer comes back one step richer and is bought from its warning.
  Open(left, 37.0 * 3600.0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PickOneOneTimeGenericRecord<Core::Offers::GenericOffer::SaveData>("generic_offer").offerState,
            IAPOfferState::Expired);
  // The pick-one offer is back too (36 hours after its purchase): closed when its turn comes.
  // The pick-one offer is back too (36 hours after its purchase), with the offline income and the
  // piggy bank: the windows before it are answered as the autopilot answers them.
  App::WindowTapper others(*world);
  RunUntil(
      [&] {
        if (PickOneOneTimeGenericShown(OneTimeWindow())) return true;
        others.Frame(world->time().time, {});
        return false;
      },
      400.0);
  ASSERT_TRUE(PickOneOneTimeGenericShown(OneTimeWindow())) << ChainShows();
  auto* again = Find<Core::Offers::OneTimeOffer>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->saveData.profitIndex, 1);
  EXPECT_GT(again->offerData.worth, again->gradesData.front().itemsData[0].worth) << "richer than the first step";
  Tap(OneTimeWindow()->closeButton.get());
  ASSERT_TRUE(RunUntil([] { return PickOneOneTimeGenericShown(OneTimeWarning()); }, 2.0));
  const uint64_t gems = Balance(CurrencyType::Gem);
  Tap(OneTimeWarning()->purchaseButton.get());
  ASSERT_TRUE(RunUntil([] { return !OneTimeWindow() && !OneTimeWarning(); }, 5.0));
  EXPECT_GT(Balance(CurrencyType::Gem), gems);
  EXPECT_EQ(PickOneOneTimeGenericRecord<Core::Offers::OneTimeOffer::SaveData>("one_time_offer").offerState,
            IAPOfferState::Purchased);
}

}  // namespace
}  // namespace PlayTest
