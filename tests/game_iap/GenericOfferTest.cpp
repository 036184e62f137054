/*
 * Takes an offer through first display, purchase, expiry, restart and repeat on simulated
 * services, and reads the outcome from its save data and the spawned window. Run starts the
 * services and makes the first offer; a test may then write a saved run, which Initialize picks
 * up. NewOffer acts as a restart: the offer object is replaced while the saves and the screens
 * provider stay. Initialize has to come after saves, remote data and activator settings are in
 * place.
 */
#include <set>

#include "OfferFamilyFixture.h"
#include "engine/ui/Graphic.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/Offers/GenericOffers/GenericOffer.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferButton.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUI.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace IAPTesting {

using Core::IAP::IAPOfferState;
using Core::Offers::GenericOffer;
using Core::Offers::GenericOfferUI;
using Core::Offers::GenericOfferUIProvider;
using Core::Infrastructure::Saves::SaveLoadSystem;

namespace {
// Grade 3 sells "generic_3" with a ladder of 8 steps worth 80 + 10 s percent, each granting
// (s + 1) × 100 money; three pictures.
class GenericOfferTest : public OfferFamilyTest {
 protected:
  void SetUp() override {
    OfferFamilyTest::SetUp();
    screens.offerUIPrefab = Engine::Template("test_generic_window", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<GenericOfferUI>();
      auto content = BundleWindow(*ui, root);
      ui->icon = Engine::UI::CreateUIObject("Icon", content->transform())->AddComponent<Engine::UI::Image>();
    });
    screens.buttonPrefab = Engine::Template("test_generic_button", [](Engine::GameObject& root) {
      root.AddComponent<Core::Offers::GenericOfferButton>()->button = root.AddComponent<Engine::UI::Button>();
    });
    screens.ManualAwake();
    GrantTurns(screens);
    for (const char* name : {"Picture_A", "Picture_B", "Picture_C"}) {
      auto sprite = std::make_shared<Engine::Rendering::Sprite>();
      sprite->name = name;
      pictures.push_back(sprite);
    }
    Core::Offers::GenericOfferGradeData entry;
    entry.grade = Grade(3);
    entry.productData = Ptr<Core::IAP::IAPProductData>(&StoreProduct("generic_3", "14.99"));
    // Step s = 2 gives worth 80 + 20 = 100 and (2 + 1) × 100 = 300 money, the amount the purchase
    // test expects. The even spacing of the worth values lets ShownStep compute the step back from
    // them.
    for (int s = 0; s < 8; ++s) {
      auto& item = MoneyItem(static_cast<uint64_t>((s + 1) * 100));
      store.allConsumableItems.push_back(Ptr<Core::ConsumableItems::ConsumableItem>(&item));
      entry.itemsData.push_back({static_cast<float>(s) + 1.0f, 80 + 10 * s, {Ptr<Core::ConsumableItems::ConsumableItem>(&item)}});
    }
    gradesData = {entry};
  }
  void TearDown() override {
    // The offer is destroyed before the provider statics are cleared and before the base class
    // takes down the services it was using.
    offer.reset();
    GenericOfferUIProvider::Instance = nullptr;
    // The event is static, so handlers added during one test would otherwise still be there in the
    // next.
    GenericOfferUIProvider::OnProductRequest.Clear();
    Orvanta::remoteConfig().GenericOfferData.reset();
    OfferFamilyTest::TearDown();
  }
  // The uniqueID stays the same on each call, so the new object finds what the previous one
  // stored. The assignment constructs the new offer before the old one is destroyed.
  void NewOffer() {
    offer = std::make_unique<GenericOffer>();
    offer->uniqueID = "generic_offer";
    offer->type = Core::IAP::IAPOfferType::Generic;
    offer->spritesPool = pictures;
    offer->gradesData = gradesData;
    Admit(*offer);
  }
  void Run() {
    StartServices();
    locator->Register(&store);
    grades.saveData.currentGrade = Grade(3);
    NewOffer();
  }
  // A run saved as started at `profitIndex`, `hoursLeft` before its end.
  void SaveStartedRun(int profitIndex, int spriteIndex, double hoursLeft) {
    GenericOffer::SaveData saved;
    saved.offerState = IAPOfferState::Started;
    saved.grade = Grade(3);
    saved.profitIndex = profitIndex;
    saved.spriteIndex = spriteIndex;
    SaveLoadSystem::Save("generic_offer", saved);
    Core::Helpers::SavableTimer::SaveData timer;
    timer.startDateTimeTicks = tracker->CurrentDateTime().Ticks();
    // The hours are cut to whole seconds before the conversion to ticks: 10.0 hours become 36000
    // seconds. Both end times get the same value.
    timer.fixedEndDateTimeTicks = timer.editEndDateTimeTicks =
        timer.startDateTimeTicks + static_cast<int64_t>(hoursLeft * 3600.0) * Engine::TicksPerSecond;
    SaveLoadSystem::Save("generic_offer_timer", timer);
  }
  // Inverts the ladder of SetUp: worth 100 gives (100 - 80) / 10 = step 2.
  int ShownStep() const { return (offer->offerData.worth - 80) / 10; }
  GenericOfferUI* Window() const { return screens.spawnedOffer.get(); }
  // Needs a spawned window, so tests assert Window() first; an icon without a sprite reads as an
  // empty name.
  std::string Picture() const { return Window()->icon->sprite() ? Window()->icon->sprite()->name : ""; }

  GenericOfferUIProvider screens;
  Core::ConsumableItems::ConsumableItemsDataStore store;
  std::vector<std::shared_ptr<const Engine::Rendering::Sprite>> pictures;
  std::vector<Core::Offers::GenericOfferGradeData> gradesData;
  std::unique_ptr<GenericOffer> offer;
};
}  // namespace

TEST_F(GenericOfferTest, TheWindowShowsPictureBundleAndTimeAndTheButtonReopensItUntilABoughtOfferCloses) {
  Run();
  offer->Initialize();
  ASSERT_EQ(requests, 1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->IsShown());
  EXPECT_EQ(Window()->worthText->text(), "+80%\nValue");
  // The price 14.99 is split at the decimal point: the whole part stays plain and the 99 becomes a
  // superscript.
  EXPECT_EQ(Window()->priceText->text(), "14<size=+10><sup>99</sup></size> <size=-10>USD</size>");
  EXPECT_EQ(Picture(), pictures[static_cast<size_t>(offer->saveData.spriteIndex)]->name);
  ASSERT_NE(screens.spawnedButton.get(), nullptr);
  // Button and offer hand out the same timer object, so both count down to one end.
  EXPECT_EQ(screens.spawnedButton->Timer(), offer->lifeTimeTimer.get());
  EXPECT_EQ(offer->Timer(), offer->lifeTimeTimer.get());

  Tap(Window()->closeButton.get());
  Advance(0.5);
  EXPECT_FALSE(Window()->IsShown());
  EXPECT_TRUE(offer->IsActive()) << "closing only hides the window";
  Tap(screens.spawnedButton->button.get());
  EXPECT_TRUE(Window()->IsShown());
  EXPECT_EQ(chainOrders.size(), 2u);

  Tap(Window()->purchaseButton.get());
  // Checked before any frame is stepped: the button locks when the request goes out, not when the
  // store answers.
  EXPECT_FALSE(Window()->purchaseButton->interactable());
  Step(3);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Purchased);
  EXPECT_TRUE(Lit(*Window()->itemsViews.at(0)));
  // The purchased state is set while the window is still up with its item lit; window and button
  // are gone only after this further second and a half.
  Advance(1.5);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(screens.spawnedButton.get(), nullptr);
}

// Profit index 2 shows step 2; a purchase lowers it to 1; the life running out after the purchase
// in the same run raises it back and reduces the grade.
TEST_F(GenericOfferTest, APurchaseStepsDownAndTheLifeRunningOutAfterItStepsBackUp) {
  Run();
  // Written after Run, which already made the offer, so the saved run is read by Initialize and
  // not by the constructor.
  SaveStartedRun(2, 1, 10.0);
  offer->Initialize();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(ShownStep(), 2);
  const uint64_t before = Balance(CurrencyType::BlueMoney);
  Tap(Window()->purchaseButton.get());
  Step(3);
  EXPECT_EQ(Balance(CurrencyType::BlueMoney), before + 300);
  EXPECT_EQ(offer->saveData.profitIndex, 1);
  EXPECT_FALSE(offer->IsActive());
  // The purchase made the offer inactive but left its timer with hours to go. Completing it by
  // hand plays the expiry that follows a purchase in the same run.
  offer->lifeTimeTimer->Complete();
  EXPECT_EQ(offer->saveData.profitIndex, 2);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Expired);
  EXPECT_EQ(grades.saveData.downgradeAttempts, 1);
}

TEST_F(GenericOfferTest, ThePictureSurvivesARestartAndASavedIndexOutsideThePoolShowsTheFirst) {
  // The pool holds indices 0 to 2, so 7 and -1 lie beyond either end and both fall back to index
  // 0.
  const struct {
    int saved;
    const char* shown;
  } cases[] = {{2, "Picture_C"}, {1, "Picture_B"}, {7, "Picture_A"}, {-1, "Picture_A"}};
  Run();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    SaveStartedRun(0, c.saved, 5.0);
    NewOffer();
    offer->Initialize();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Picture(), c.shown);
    EXPECT_TRUE(chainOrders.empty()) << "a resumed window is not queued by the offer";
    // The provider is shared by all passes, so the window is hidden before the next offer shows
    // its own.
    GenericOfferUIProvider::HideAll();
  }
  // Each of the three pictures can be drawn for a new run.
  std::set<int> drawn;
  // Both saves are cleared in each pass, or the offer would resume its old run and keep the
  // picture. If the pictures are equally likely, 60 draws miss one of them with a chance below one
  // in ten billion.
  for (int i = 0; i < 60 && drawn.size() < 3; ++i) {
    SaveLoadSystem::Clear("generic_offer");
    SaveLoadSystem::Clear("generic_offer_timer");
    NewOffer();
    offer->Initialize();
    drawn.insert(offer->saveData.spriteIndex);
    GenericOfferUIProvider::HideAll();
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(GenericOfferTest, AnOfferWhoseTimeRunsOutBeforeItsResumeShowsNothingAndStaysInactive) {
  Run();
  SaveStartedRun(0, 0, 3.0);
  // Set before Initialize so that the offer loads its started state but is not yet resumed; the
  // test calls Invoke itself later.
  activator.activatorData.showAfterAreaIndex = 5;
  offer->Initialize();
  ASSERT_EQ(offer->saveData.offerState, IAPOfferState::Started);
  // Three hours were left and four pass, so Invoke finds the run an hour over and expires it
  // instead of showing it.
  Away(4.0);
  offer->Invoke();
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Expired);
  EXPECT_FALSE(offer->IsActive());
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(screens.spawnedButton.get(), nullptr);
}

// Started 23 hours before the game closed and restarted 2 hours later: expired at start-up, and
// back 2160 minutes after its planned end.
TEST_F(GenericOfferTest, ARunOverWhileTheGameWasClosedExpiresAtStartAndRepeatsAfterItsPlannedEnd) {
  Run();
  offer->Initialize();
  GenericOfferUIProvider::HideAll();
  // The run lasts 24 hours, so 25 hours away put the restart one hour past the planned end. The
  // expiry raises the profit index from 0 to 1, which the repeated offer shows at the end of the
  // test.
  Away(25.0);
  NewOffer();
  offer->Initialize();
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Expired);
  EXPECT_EQ(offer->saveData.profitIndex, 1);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(requests, 1);
  Away(34.0);  // 35 hours after the planned end
  NewOffer();
  offer->Initialize();
  EXPECT_EQ(requests, 1);
  // This reaches 36 hours after the planned end, which is 2160 minutes. One hour earlier the
  // restart made no request, so the wait is counted from the planned end and not from the start-up
  // that noticed the expiry.
  Away(1.0);
  NewOffer();
  offer->Initialize();
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(ShownStep(), 1);
}

TEST_F(GenericOfferTest, AMissingOrUnreadableRemoteSectionKeepsTheAuthoredRecord) {
  for (const char* section : {"", "42"}) {
    SCOPED_TRACE(section);
    if (*section) Orvanta::remoteConfig().GenericOfferData = section;
    // The services are started in the first pass only; later passes replace just the offer.
    if (!locator) Run();
    NewOffer();
    offer->overwriteDataFromRemote = true;
    offer->remoteData.lifeTimeInMinutes = 45;
    // Without clearing, the second pass would resume the run of the first, and its timer would not
    // prove that the authored lifetime was used for a new run.
    SaveLoadSystem::Clear("generic_offer");
    SaveLoadSystem::Clear("generic_offer_timer");
    offer->Initialize();
    EXPECT_EQ(offer->remoteData.lifeTimeInMinutes, 45);
    // 45 minutes are 2700 seconds, with 2 seconds allowed for time spent since the start.
    EXPECT_NEAR(offer->lifeTimeTimer->RemainTimeInSeconds(), 45 * 60, 2);
    GenericOfferUIProvider::HideAll();
  }
}

}  // namespace IAPTesting
