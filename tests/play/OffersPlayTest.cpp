// The real game from a fresh phone and a fresh store account, online: once the truck's first area
// is paid the newbie offer comes up through the popup chain; the player answers it only by taps on
// its buttons and on its HUD button, across restarts of the game.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/WindowTapper.h"
#include "content/HotDogTruck.h"
#include "content/LoopbackPublisher.h"
#include "content/Offers.h"
#include "content/StagedOffers.h"
#include "game/Core/Offers/SnakeOffers/StagedOffer.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/InAppStore.h"
#include "engine/input/Input.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Offers/IAPOffersProvider.h"
#include "game/Core/IAP/Offers/Newbie/NewbieOffer.h"
#include "game/Core/IAP/Products/IAPProducts.h"
#include "game/Core/UI/Filler/FillerLoadingUI.h"
#include "game/Core/UI/Filler/FillerLoadingUIProvider.h"
#include "game/Core/UI/OnScreenUI/OnScreenUI.h"
#include "game/Core/UI/Offers/NewbieOfferButton.h"
#include "game/Core/UI/Offers/NewbieOfferUI.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "sdk/OrvantaManager.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::IAP::IAPOfferState;
using Core::UI::Providers::NewbieOfferUIProvider;
using Engine::Devices::InAppStore;
using Engine::Devices::StoreAnswer;
using Infrastructure::Currencies::CurrencyType;
using Svc::Service;

class OffersPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(26);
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
    // The phone's store account outlives the game.
    InAppStore::SetListing(Content::StoreListing());
    InAppStore::UseAccountFile(Engine::Files::Combine(Engine::Files::PersistentDataPath(), "store_account.json"));
    auto settings = TestSupport::TestWorldSettings();
    settings.utcStartTicks = closedAt + static_cast<int64_t>(awaySeconds * Engine::kTicksPerSecond);
    NewWorld(settings);
    publisher = std::make_unique<Content::LoopbackPublisher>();
    ASSERT_TRUE(publisher->Start(*world));
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    Content::LaunchApplication();
    // The publisher answers in real time; frames wait for it as a phone's would.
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
  // A fresh game: the autopilot buys the city building and pays the truck's first area, then the
  // player keeps the name the truck's naming window offers and stands still. Answers the game time
  // at which that area's bill landed (the area counts as started then).
  double PlayToTheTrucksFirstArea() {
    Open(LocationKey::CT_City);
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
    const bool paid = RunUntil(
        [&] {
          pilot.Frame();
          auto area = Named<Core::Businesses::SpendArea>(Content::TruckAreaIds().front());
          return area && area->IsComplete() &&
                 Service::Get<Svc::GlobalData>()->saveData->currentSpendAreaData.value().curLevel >= 1;
        },
        240.0);
    EXPECT_TRUE(paid);
    const double paidAt = Engine::Time::time();
    if (paid) KeepOfferedName();
    return paidAt;
  }
  template <class T>
  static Engine::Ptr<T> Named(const std::string& name) {
    for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true))
      if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
    return {};
  }
  static Core::UI::NewbieOfferUI* Window() {
    return NewbieOfferUIProvider::Instance ? NewbieOfferUIProvider::Instance->spawnedOffer.get() : nullptr;
  }
  static Core::UI::NewbieOfferButton* HudButton() {
    return NewbieOfferUIProvider::Instance ? NewbieOfferUIProvider::Instance->spawnedButton.get() : nullptr;
  }
  static bool WindowShown() { return Window() && Window()->IsShown(); }
  static std::string Filler() {
    auto* filler = Core::UI::Providers::FillerLoadingUIProvider::Filler();
    return filler ? filler->Text() : std::string("none");
  }
  static uint64_t Balance(CurrencyType type) {
    return Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->GetValue(type);
  }
  static Core::IAP::NewbieOffer::SaveData Record() {
    return Core::Infrastructure::Saves::SaveLoadSystem::Load<Core::IAP::NewbieOffer::SaveData>("newbie_offer");
  }
  std::unique_ptr<Content::LoopbackPublisher> publisher;
};

TEST_F(OffersPlayTest, TheNewbieOfferComesUpAfterTheTrucksFirstAreaAndIsBoughtAfterACancelledTry) {
  const double paidAt = PlayToTheTrucksFirstArea();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(RunUntil(WindowShown, 40.0));
  EXPECT_NEAR(Engine::Time::time() - paidAt, 30.0, 2.0);
  EXPECT_EQ(Window()->itemsViews.size(), 2u);
  EXPECT_EQ(Window()->worthText->text(), "+400%\nValue");
  EXPECT_EQ(Window()->priceText->text(), "Get 4<size=+10><sup>99</sup></size> <size=-10>USD</size>");
  EXPECT_FALSE(Window()->timerUI->timerText->text().empty());
  ASSERT_TRUE(HudButton());
  using Panel = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType;
  auto* hud = Core::UI::Providers::OnScreenUIProvider::Instance->spawnedUI.get();
  EXPECT_EQ(HudButton()->transform()->parent(), hud->panelSettingsMap.at(Panel::Middle_Left).partParent.get());

  // The store says the user cancelled: processing, then failed, and the window stays usable.
  InAppStore::SetAnswer(InAppStore::kPurchase, StoreAnswer::Fail(Engine::Devices::StorePurchaseFailure::UserCancelled));
  Tap(Window()->purchaseButton.get());
  EXPECT_EQ(Filler(), "Processing");
  ASSERT_TRUE(RunUntil([] { return Filler() == "Failed"; }, 2.0));
  ASSERT_TRUE(RunUntil([] { return Filler() == "none"; }, 2.0));
  EXPECT_TRUE(WindowShown());
  EXPECT_TRUE(Window()->purchaseButton->interactable());

  // Then it succeeds: the pack is granted and window and button go 1.4 s after the success.
  InAppStore::SetAnswer(InAppStore::kPurchase, StoreAnswer::Succeed());
  const uint64_t money = Balance(CurrencyType::BlueMoney), gems = Balance(CurrencyType::Gem);
  Tap(Window()->purchaseButton.get());
  ASSERT_TRUE(RunUntil([] { return Filler() == "Success"; }, 2.0));
  EXPECT_GT(Balance(CurrencyType::BlueMoney), money);
  EXPECT_GT(Balance(CurrencyType::Gem), gems);
  ASSERT_TRUE(RunUntil([] { return !Window() && !HudButton(); }, 2.0));
  EXPECT_EQ(Record().offerState, IAPOfferState::Purchased);
  EXPECT_EQ(Core::IAP::IAPProducts::Instance->PurchaseCount("Newbie_Offer"), 1);
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("IAPProducts"));
  const auto bought = Service::Get<Svc::GlobalData>()->saveData->purchasedIAPProducts.value();
  EXPECT_NE(std::find(bought.begin(), bought.end(), "Newbie_Offer"), bought.end());
  const uint64_t moneyAfter = Balance(CurrencyType::BlueMoney), gemsAfter = Balance(CurrencyType::Gem);
  Advance(3.0);

  // Closed and opened again: neither window nor button, and the balances kept.
  Open(LocationKey::H1_HotDog_Truck);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Balance(CurrencyType::Gem), gemsAfter);
  EXPECT_GE(Balance(CurrencyType::BlueMoney), moneyAfter);
  Advance(40.0);
  EXPECT_FALSE(Window());
  EXPECT_FALSE(HudButton());
}

TEST_F(OffersPlayTest, AClosedNewbieOfferReopensFromItsButtonComesBackAtStartUpAndExpiresAfterItsLife) {
  PlayToTheTrucksFirstArea();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(RunUntil(WindowShown, 40.0));
  Tap(Window()->closeButton.get());
  ASSERT_TRUE(RunUntil([] { return !WindowShown(); }, 1.0));
  ASSERT_TRUE(HudButton());
  Tap(HudButton()->button.get());
  ASSERT_TRUE(RunUntil(WindowShown, 1.0)) << "the HUD button reopens the window";
  Tap(Window()->closeButton.get());
  Advance(5.0);
  const int64_t endTicks = Record().endDayTimeTicks;

  // Closed and opened again ten minutes later: the window comes up at start-up with the time left.
  Open(LocationKey::H1_HotDog_Truck, 600.0);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil(WindowShown, 10.0));
  auto* offer = dynamic_cast<Core::IAP::NewbieOffer*>(
      Service::Get<Core::IAP::IAPOffersProvider>()->allOffers.front().get());
  ASSERT_TRUE(offer);
  const int64_t left = (endTicks - world->clock().UtcNowTicks()) / Engine::kTicksPerSecond;
  EXPECT_NEAR(offer->lifeTimeTimer->RemainTimeInSeconds(), left, 5);
  EXPECT_LT(offer->lifeTimeTimer->RemainTimeInSeconds(), 24 * 3600 - 600);
  Tap(Window()->closeButton.get());
  Advance(5.0);

  // Opened again 25 hours later on the game clock: expired during start-up, one downgrade attempt
  // counted for it, and no screen. The staged offers the second area may have armed meanwhile
  // count one each when they run out with no stage taken.
  Open(LocationKey::H1_HotDog_Truck, 25.0 * 3600.0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Record().offerState, IAPOfferState::Expired);
  const auto grades = Core::Infrastructure::Saves::SaveLoadSystem::Load<Core::IAP::IAPGradesService::SaveData>(
      "IAPGradesService");
  int stagedRunOut = 0;
  for (const char* id : {Content::kSnakeOfferUniqueId, Content::kLineOfferUniqueId}) {
    const auto staged = Core::Infrastructure::Saves::SaveLoadSystem::Load<Core::Offers::StagedOffer::SaveData>(id);
    if (staged.offerState == IAPOfferState::Expired && staged.progressIndex == 0) ++stagedRunOut;
  }
  EXPECT_EQ(grades.downgradeAttempts, 1 + stagedRunOut);
  Advance(40.0);
  EXPECT_FALSE(Window());
  EXPECT_FALSE(HudButton());
}

}  // namespace
}  // namespace PlayTest
