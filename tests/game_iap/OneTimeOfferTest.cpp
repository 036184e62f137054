#include "OfferFamilyFixture.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/Offers/Common/OfferLadder.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOffer.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUI.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace IAPTesting {

using Core::IAP::IAPOfferState;
using Core::Offers::OneTimeOffer;
using Core::Offers::OneTimeOfferUI;
using Core::Offers::OneTimeOfferUIProvider;
using Core::Offers::OneTimeOfferWarningUI;

// The step shown, by the grade drawn against the current one and the profit index, on ladders of
// `size` steps with the default indices (current 0, next 6).
TEST(OfferLadderTest, PositionsAreHeldWithinTheirPartOfTheLadder) {
  const struct {
    size_t size;
    bool above;
    int profitIndex;
    int step;
  } cases[] = {
      {10, false, 0, 0}, {10, false, 2, 2}, {10, false, 10, 6},  // current grade: 0 .. 6
      {10, true, 0, 6},  {10, true, 2, 8},  {10, true, 10, 9},   // a higher grade drawn: 6 .. last
      {10, false, -3, 0},                                        // never below the first step
      {4, false, 5, 3},  {4, true, 0, 3},   {1, true, 2, 0},     // ladders authored too short
      {0, false, 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Core::Offers::LadderPosition(c.size, c.above, 0, 6, c.profitIndex), c.step)
        << c.size << " steps, above " << c.above << ", index " << c.profitIndex;
}

namespace {
// Grades 2 to 4 each sell one product with a ladder of 8 steps; step s grants (s + 1) × 100 money
// and is worth 100 + 10 s percent.
class OneTimeOfferTest : public OfferFamilyTest {
 protected:
  void SetUp() override {
    OfferFamilyTest::SetUp();
    screens.offerUIPrefab = Engine::Template("test_one_time_window", [](Engine::GameObject& root) {
      BundleWindow(*root.AddComponent<OneTimeOfferUI>(), root);
    });
    screens.warningUIPrefab = Engine::Template("test_one_time_warning", [](Engine::GameObject& root) {
      BundleWindow(*root.AddComponent<OneTimeOfferWarningUI>(), root);
    });
    screens.ManualAwake();
    GrantTurns(screens);
    locatorStore.allConsumableItems.clear();
    for (int grade = 2; grade <= 4; ++grade) {
      Core::Offers::OneTimeOfferGradeData entry;
      entry.grade = Grade(grade);
      entry.productData = Ptr<Core::IAP::IAPProductData>(&StoreProduct("one_time_" + std::to_string(grade), "9.99"));
      for (int s = 0; s < 8; ++s) {
        auto& item = MoneyItem(static_cast<uint64_t>((s + 1) * 100));
        locatorStore.allConsumableItems.push_back(Ptr<Core::ConsumableItems::ConsumableItem>(&item));
        entry.itemsData.push_back({static_cast<float>(s) * 0.5f + 1.0f, 100 + 10 * s, {Ptr<Core::ConsumableItems::ConsumableItem>(&item)}});
      }
      gradesData.push_back(entry);
    }
  }
  void TearDown() override {
    offer.reset();
    OneTimeOfferUIProvider::Instance = nullptr;
    OneTimeOfferUIProvider::OnProductRequest.Clear();
    OneTimeOfferUIProvider::OnOfferClosed.Clear();
    Orvanta::remoteConfig().OneTimeOfferData.reset();
    OfferFamilyTest::TearDown();
  }
  void NewOffer() {
    offer = std::make_unique<OneTimeOffer>();
    offer->uniqueID = "one_time_offer";
    offer->type = Core::IAP::IAPOfferType::Disposable;
    offer->overwriteDataFromRemote = false;
    offer->gradesData = gradesData;
    Admit(*offer);
  }
  void Run() {
    StartServices();
    locator->Register(&locatorStore);
    grades.saveData.currentGrade = Grade(3);
    NewOffer();
  }
  // The ladder step the windows show, read back from the worth.
  int ShownStep() const { return (offer->offerData.worth - 100) / 10; }
  OneTimeOfferUI* Window() const { return screens.spawnedOffer.get(); }
  OneTimeOfferWarningUI* Warning() const { return screens.spawnedWarning.get(); }
  // Close on the window, then close on the warning.
  void Dismiss() {
    Tap(Window()->closeButton.get());
    ASSERT_TRUE(Warning()->IsShown());
    Tap(Warning()->closeButton.get());
    Advance(0.5);
  }

  OneTimeOfferUIProvider screens;
  Core::ConsumableItems::ConsumableItemsDataStore locatorStore;
  std::vector<Core::Offers::OneTimeOfferGradeData> gradesData;
  std::unique_ptr<OneTimeOffer> offer;
};
}  // namespace

TEST_F(OneTimeOfferTest, TheWindowAndTheWarningShowTheBundleWithTheirOwnTexts) {
  Run();
  offer->Initialize();
  ASSERT_EQ(requests, 1);
  ASSERT_NE(Window(), nullptr);
  ASSERT_NE(Warning(), nullptr);
  EXPECT_TRUE(Window()->IsShown());
  EXPECT_FALSE(Warning()->IsShown());
  EXPECT_EQ(chainOrders, std::vector<float>{2.9f});
  offer->offerData.worth = 150;
  Window()->SetWorth(150);
  Warning()->SetWorth(150);
  EXPECT_EQ(Window()->worthText->text(), "+150%\nValue");
  EXPECT_EQ(Warning()->worthText->text(), "+150%");
  EXPECT_EQ(Window()->priceText->text(), "Get 9<size=+10><sup>99</sup></size> <size=-10>USD</size>");
  ASSERT_EQ(Window()->itemsViews.size(), 1u);
  EXPECT_EQ(Window()->itemsViews[0]->descriptionText->text(), "100") << "step 0 at the current grade";
  EXPECT_TRUE(offer->IsActive());
}

TEST_F(OneTimeOfferTest, ClosingShowsTheWarningAndBuyingThereBuysTheOfferAndClosesBothWindows) {
  Run();
  int purchased = 0, expired = 0;
  offer->OnPurchased.Add([&](Core::IAP::IAPOffer*) { ++purchased; });
  offer->OnExpired.Add([&](Core::IAP::IAPOffer*) { ++expired; });
  offer->Initialize();
  Advance(3.0);
  Tap(Window()->closeButton.get());
  EXPECT_TRUE(Warning()->IsShown());
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Started) << "closing the window alone dismisses nothing";

  // Offline, then a store failure: both leave the buttons for another try.
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  Tap(Warning()->purchaseButton.get());
  EXPECT_TRUE(Core::UI::Providers::NoInternetWarningUIProvider::IsShown());
  EXPECT_TRUE(Warning()->purchaseButton->interactable());
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  InAppStore::SetPurchaseAnswer("one_time_3", StoreAnswer::Fail(StorePurchaseFailure::UserCancelled));
  Tap(Warning()->purchaseButton.get());
  Step(3);
  EXPECT_TRUE(Warning()->purchaseButton->interactable());
  EXPECT_TRUE(Window()->purchaseButton->interactable());

  InAppStore::SetPurchaseAnswer("one_time_3", StoreAnswer::Succeed());
  const uint64_t before = Balance(CurrencyType::BlueMoney);
  Tap(Warning()->purchaseButton.get());
  Step(3);
  EXPECT_EQ(Balance(CurrencyType::BlueMoney), before + 100) << "the offer grants its step's items";
  EXPECT_EQ(purchased, 1);
  EXPECT_EQ(expired, 0);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Purchased);
  EXPECT_FALSE(offer->IsActive());
  EXPECT_TRUE(Lit(*Warning()->itemsViews.at(0)));
  Advance(1.3);
  EXPECT_NE(Window(), nullptr);
  Advance(0.2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(Warning(), nullptr);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Purchased) << "bought, not dismissed";
}

// Each start of the game after the repeat: dismissed three times at grade 3 it has climbed to
// step 3; bought then, it steps back to 2. A higher grade drawn starts at step 6.
TEST_F(OneTimeOfferTest, DismissalsClimbTheLadderAndAPurchaseStepsBack) {
  Run();
  std::vector<int> steps;
  for (int run = 0; run < 4; ++run) {
    if (run > 0) {
      Away(37.0);
      NewOffer();
    }
    offer->Initialize();
    ASSERT_NE(Window(), nullptr) << run;
    steps.push_back(ShownStep());
    if (run < 3) Dismiss();
  }
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Started);
  Tap(Window()->purchaseButton.get());
  Step(3);
  EXPECT_EQ(offer->saveData.profitIndex, 2);
  Advance(2.0);
  Away(37.0);
  NewOffer();
  offer->Initialize();
  EXPECT_EQ(ShownStep(), 2);

  // The same player drawn one grade up: the higher ladder's step 6, plus the index.
  EXPECT_EQ(offer->GetProfit(Grade(4)), gradesData[2].itemsData[8 - 1].profit) << "6 + 2, held at the last step";
  offer->saveData.profitIndex = 0;
  EXPECT_EQ(offer->GetProfit(Grade(4)), gradesData[2].itemsData[6].profit);
}

TEST_F(OneTimeOfferTest, ADismissalRepeatsCountingFromTheStartAndOnlyAtALaterStart) {
  Run();
  offer->Initialize();
  Away(10.0);
  Dismiss();
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Expired);
  EXPECT_EQ(offer->saveData.profitIndex, 1);
  EXPECT_EQ(grades.saveData.downgradeAttempts, 1);
  EXPECT_EQ(Window(), nullptr);

  // 35 hours after the start: not yet; 36 hours after the start (26 after the dismissal): back.
  Away(25.0);
  NewOffer();
  offer->Initialize();
  EXPECT_EQ(requests, 1);
  Away(1.0);
  NewOffer();
  offer->Initialize();
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(ShownStep(), 1) << "the dismissal was remembered";
}

TEST_F(OneTimeOfferTest, AMissingRemoteSectionGivesTheDefaultsAndAGradeWithoutEntryTakesTheLowerOne) {
  for (const char* section : {"", "{broken"}) {
    SCOPED_TRACE(section);
    if (*section) Orvanta::remoteConfig().OneTimeOfferData = section;
    if (!locator) Run();
    NewOffer();
    offer->overwriteDataFromRemote = true;
    offer->remoteData.repeatIntervalInMinutesAfterExpired = 5;
    offer->remoteData.isEnabled = false;
    Core::Infrastructure::Saves::SaveLoadSystem::Clear("one_time_offer");
    offer->Initialize();
    EXPECT_EQ(offer->remoteData.repeatIntervalInMinutesAfterExpired, 2160);
    EXPECT_TRUE(offer->remoteData.isEnabled);
    OneTimeOfferUIProvider::HideAll();
  }
  // Grade 6 has no entry: grade 4's serves; grade 1 has none below: the first entry serves.
  for (const auto& [grade, product] : {std::pair{6, "one_time_4"}, std::pair{1, "one_time_2"}}) {
    SCOPED_TRACE(grade);
    grades.saveData.currentGrade = Grade(grade);
    NewOffer();
    Core::Infrastructure::Saves::SaveLoadSystem::Clear("one_time_offer");
    offer->Initialize();
    ASSERT_NE(Window(), nullptr);
    Tap(Window()->purchaseButton.get());
    Step(3);
    EXPECT_NE(std::find(trace.begin(), trace.end(), std::string("purchased ") + product), trace.end());
    Advance(2.0);
  }
}

}  // namespace IAPTesting
