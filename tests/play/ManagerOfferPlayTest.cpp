// The real game from a fresh phone, online with its simulated store, in the hot dog truck: with the
// truck's first area paid the player walks into the idle manager and takes the free first hire with
// a tap; the work time counts down on the HUD and over the manager. When it is over the manager
// offers itself for a video: the player watches one and he works again. When that time is over too
// the player buys him for good on the store: his card comes back over him, no countdown anywhere,
// and the next start keeps him hired for good.
#include <gtest/gtest.h>

#include <string>

#include "ManagersPlayFixture.h"
#include "app/autopilot/WindowTapper.h"
#include "content/LoopbackPublisher.h"
#include "engine/data/Json.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/InAppStore.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerIAPGetButton.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorldUI.h"
#include "sdk/OrvantaAds.h"

namespace PlayTest {
namespace {

using Core::Spawners::ManagerSpawner;
using Core::UI::Providers::ManagerUIProvider;
using Engine::Devices::AdMediation;

class ManagerOfferPlayTest : public ManagersPlayFixture {
 protected:
  void SetUp() override {
    ManagersPlayFixture::SetUp();
    Infrastructure::Services::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    withStore = true;
    servedConfig = WithoutInterstitials();
  }
  void TearDown() override {
    AdMediation::Reset();
    ManagersPlayFixture::TearDown();
  }

  // The shipped configuration with its interstitials switched off, so no full-screen advert takes
  // the taps meant for the manager's window during the long waits.
  static std::string WithoutInterstitials() {
    auto config = Engine::Json::Parse(Content::LoopbackPublisher::SecondAnswer(), "served config");
    if (!config) return {};
    for (auto& placement : (*config)["ads_placements"])
      if (placement.value("type", "") == "interstitial") placement["status"] = "off";
    return Engine::Json::Dump(*config);
  }

  static Core::UI::Managers::ManagerWorldUI& Card() { return *TheManager()->managerWorldUI; }
  static Core::UI::Managers::ManagerWorkTimerUI* HudTimer() {
    return ManagerUIProvider::Instance ? ManagerUIProvider::Instance->spawnedManagerWorkTimerUI.get() : nullptr;
  }
  static bool Face(const Engine::Ptr<Engine::UI::Image>& face) { return face && face->gameObject()->activeSelf(); }

  // A temporary hire counts down on the HUD and over the manager.
  void ExpectCountingDown() {
    EXPECT_TRUE(Spot()->IsPurchased());
    EXPECT_EQ(TheManager()->ManagerType(), ManagerSpawner::ManagerType::Temporary);
    EXPECT_TRUE(Card().IsTimerShown()) << "the countdown over the manager";
    EXPECT_FALSE(Card().IsCardShown());
    ASSERT_TRUE(HudTimer());
    EXPECT_TRUE(HudTimer()->IsShown()) << "the countdown on the HUD";
  }
  // Walks over to the first table and waits there until the work time is over and the manager
  // stands idle again.
  // A window that comes up meanwhile (the newbie offer) is answered as the player answers it.
  void WaitOutTheWorkTime() {
    WalkTo(*hero, SpotOf(*tables[0].plate), 20.0);
    App::WindowTapper taps(*world);
    ASSERT_TRUE(RunUntil(
        [&] {
          const bool answering = taps.Frame(Engine::Time::time(), {});
          return !answering && !Spot()->IsPurchased();
        },
        130.0))
        << "the work time ends";
    EXPECT_TRUE(Card().IsCardShown());
    EXPECT_FALSE(Card().IsTimerShown());
    EXPECT_FALSE(HudTimer()->IsShown());
  }
};

TEST_F(ManagerOfferPlayTest, FreeThenByVideoThenBoughtForGoodWhichTheNextStartKeeps) {
  BootToTruck();
  ASSERT_FALSE(HasFatalFailure());
  PayArea(*areas[0], 30.0);
  ASSERT_TRUE(RunUntil([&] { return tables[0].Shown(); }, 10.0));
  ASSERT_TRUE(Spot()) << "the remote switch enables the truck's spot";

  // The first offer is free, for the manager's two minutes.
  WalkIntoTheManager();
  ASSERT_FALSE(HasFatalFailure());
  auto* get = Offer()->freeGetButton.get();
  EXPECT_TRUE(Face(get->freeGetButton));
  EXPECT_FALSE(Face(get->rvGetButton));
  EXPECT_EQ(get->workTimeText->text(), "02m 00s");
  EXPECT_NE(Offer()->priceText->text(), "...") << "the store's price once it is up";
  Tap(get->getButton.get());
  EXPECT_FALSE(Offer());
  ExpectCountingDown();
  ASSERT_FALSE(HasFatalFailure());
  WaitOutTheWorkTime();
  ASSERT_FALSE(HasFatalFailure());

  // Then for a video.
  ASSERT_TRUE(RunUntil([] { return OrvantaSpace::OrvantaAds::rewardedFetched; }, 60.0)) << "a video is ready";
  WalkIntoTheManager();
  ASSERT_FALSE(HasFatalFailure());
  get = Offer()->freeGetButton.get();
  EXPECT_TRUE(Face(get->rvGetButton));
  EXPECT_FALSE(Face(get->freeGetButton));
  Tap(get->getButton.get());
  ASSERT_TRUE(AdMediation::FullScreenShowing()) << "the video plays";
  CloseAdverts();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([] { return !Offer() && Spot()->IsPurchased(); }, 3.0)) << "the watched video hires him";
  ExpectCountingDown();
  ASSERT_FALSE(HasFatalFailure());
  WaitOutTheWorkTime();
  ASSERT_FALSE(HasFatalFailure());

  // Then for good, on the store.
  WalkIntoTheManager();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([] { return Offer() && Offer()->iapGetButton->transform()->localScale().y >= 1.0f; }, 5.0));
  auto& buy = dynamic_cast<Core::UI::Managers::ManagerIAPGetButton&>(*Offer()->iapGetButton);
  Tap(buy.getButton.get());
  ASSERT_TRUE(RunUntil([] { return !Offer(); }, 10.0)) << "the purchase completes and the window goes";
  EXPECT_EQ(Engine::Devices::InAppStore::RequestCount(Engine::Devices::InAppStore::kPurchase, Content::kTruckManagerProduct), 1u);
  EXPECT_TRUE(Spot()->IsPurchased());
  EXPECT_EQ(TheManager()->ManagerType(), ManagerSpawner::ManagerType::Permanently);
  EXPECT_TRUE(Card().IsCardShown());
  EXPECT_FALSE(Card().IsTimerShown());
  EXPECT_FALSE(HudTimer()->IsShown());

  // The next start keeps him, card and no countdown, long after any work time would have ended.
  Reopen(600.0, true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([] { return TheManager() != nullptr; }, 3.0)) << "the hired manager comes back";
  EXPECT_TRUE(Spot()->IsPurchased());
  EXPECT_EQ(TheManager()->ManagerType(), ManagerSpawner::ManagerType::Permanently);
  EXPECT_TRUE(SavedHire().isPurchased);
  Advance(1.0);
  EXPECT_TRUE(Card().IsCardShown());
  EXPECT_FALSE(Card().IsTimerShown());
  EXPECT_FALSE(HudTimer() && HudTimer()->IsShown());
}

}  // namespace
}  // namespace PlayTest
