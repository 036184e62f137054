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
#include "content/LoopbackPublisher.h"
#include "content/Offers.h"
#include "engine/data/Files.h"
#include "engine/devices/InAppStore.h"
#include "game/Core/IAP/Offers/IAPOffersProvider.h"
#include "game/Core/IAP/Offers/Newbie/NewbieOffer.h"
#include "game/Core/Offers/GenericOffers/GenericOffer.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferButton.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUI.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUIProvider.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOffer.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUI.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"
#include "game/Core/Offers/PickOneOffers/PickOneOffer.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferButton.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUI.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUIProvider.h"
#include "content/ContentAssets.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "sdk/OrvantaManager.h"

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

class PickOneOneTimeGenericOffersPlay : public PlayFixture {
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
  // Opens the game as a new process on the same phone, `awaySeconds` after the last one closed, and
  // plays until the hero is in `location`.
  void Open(LocationKey location, double awaySeconds = 0.0) {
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
  std::unique_ptr<Content::LoopbackPublisher> publisher;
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

  // Reopened ten minutes later: the generic offer resumes with its grade, picture and time left.
  Open(LocationKey::H1_HotDog_Truck, 600.0);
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
  Open(LocationKey::H1_HotDog_Truck, 37.0 * 3600.0);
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
