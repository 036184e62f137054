/*
 * Drives a pick-one offer from start to purchase, expiry and repeat against a fake store, with the
 * window and HUD button built in code. SetUp prepares the prefabs, items and products; Run brings
 * up the services and makes an offer; each test then calls Initialize itself, so it can change
 * grade, activator or remote settings first. Taps on the bars go through the UI provider to the
 * store, and the outcome is read from the offer's saved state, the balance and the spawned
 * objects. Saves outlive an offer object, so NewOffer after Away plays the part of a restart.
 */
#include "OfferFamilyFixture.h"
#include "game/Core/IAP/Items/IAPConsumablesItem.h"
#include "game/Core/Offers/PickOneOffers/PickOneOffer.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferBar.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferButton.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUI.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace IAPTesting {

using Core::IAP::IAPOfferState;
using Core::Offers::PickOneOffer;
using Core::Offers::PickOneOfferGetAllBar;
using Core::Offers::PickOneOfferItemsBar;
using Core::Offers::PickOneOfferUI;
using Core::Offers::PickOneOfferUIProvider;

namespace {
// Two item bars and a get-all bar that stands for both; grades 1 and 2 sell "small", "big" and
// "all" (the sum of the two), grade 3 only two products.
class PickOneOfferTest : public OfferFamilyTest {
 protected:
  void SetUp() override {
    OfferFamilyTest::SetUp();
    screens.offerUIPrefab = Engine::Template("test_pick_one_window", [this](Engine::GameObject& root) {
      auto ui = root.AddComponent<PickOneOfferUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      ui->content = content->AddComponent<Engine::UI::CanvasGroup>();
      ui->closeButton = ButtonUnder(*content, "Close");
      std::vector<Ptr<PickOneOfferItemsBar>> itemBars;
      for (const char* name : {"Small", "Big"}) {
        auto bar = Engine::UI::CreateUIObject(name, content->transform())->AddComponent<PickOneOfferItemsBar>();
        bar->purchaseButton = ButtonUnder(*bar->gameObject(), "Buy");
        bar->priceText = TextUnder(*bar->gameObject(), "Price");
        // Read when the window is built and not during SetUp, which is why a test can still change
        // priceFormat before it calls Run. The get-all bar below gets no format and so shows the
        // default one.
        bar->priceTextFormat = priceFormat;
        bar->itemsLayout = Engine::UI::CreateUIObject("Items", bar->transform())->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        bar->itemViewPrefab = CardTemplate();
        itemBars.push_back(bar);
        // Bars are matched to products by position: bar 0 is small, bar 1 big, bar 2 get-all, the
        // same order as the product lists in gradesData. Changing one order without the other puts
        // prices on the wrong bars.
        ui->bars.push_back(bar);
      }
      auto all = Engine::UI::CreateUIObject("All", content->transform())->AddComponent<PickOneOfferGetAllBar>();
      all->purchaseButton = ButtonUnder(*all->gameObject(), "Buy");
      all->priceText = TextUnder(*all->gameObject(), "Price");
      all->itemsBars = itemBars;
      ui->bars.push_back(all);
      content->SetActive(false);
    });
    screens.buttonPrefab = Engine::Template("test_pick_one_button", [](Engine::GameObject& root) {
      root.AddComponent<Core::Offers::PickOneOfferButton>()->button = root.AddComponent<Engine::UI::Button>();
    });
    screens.ManualAwake();
    GrantTurns(screens);
    auto& small = MoneyItem(100);
    auto& big = MoneyItem(300);
    smallItems.consumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&small)};
    bigItems.consumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&big)};
    // The same two items as the single products, so buying "pick_all" pays 100 + 300 = 400.
    allItems.consumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&small),
                                Ptr<Core::ConsumableItems::ConsumableItem>(&big)};
    auto& smallProduct = StoreProduct("pick_small", "1.99");
    auto& bigProduct = StoreProduct("pick_big", "3.99");
    auto& allProduct = StoreProduct("pick_all", "4.99");
    smallProduct.items = {Ptr<Core::IAP::IAPItem>(&smallItems)};
    bigProduct.items = {Ptr<Core::IAP::IAPItem>(&bigItems)};
    allProduct.items = {Ptr<Core::IAP::IAPItem>(&allItems)};
    gradesData = {{{Grade(1), Grade(2)},
                   {Ptr<Core::IAP::IAPProductData>(&smallProduct), Ptr<Core::IAP::IAPProductData>(&bigProduct),
                    Ptr<Core::IAP::IAPProductData>(&allProduct)}},
                  {{Grade(3)}, {Ptr<Core::IAP::IAPProductData>(&smallProduct), Ptr<Core::IAP::IAPProductData>(&bigProduct)}}};
  }
  void TearDown() override {
    // The offer goes first, while the provider, products and services it was set up with still
    // exist. The provider's instance, its purchase event and the remote section are global, so
    // they would otherwise carry over into the next test.
    offer.reset();
    PickOneOfferUIProvider::Instance = nullptr;
    PickOneOfferUIProvider::OnPurchaseRequest.Clear();
    Orvanta::remoteConfig().PickOneOfferData.reset();
    OfferFamilyTest::TearDown();
  }
  // A fresh offer object, as at a start of the game.
  void NewOffer() {
    // The new offer is constructed before the assignment destroys the former one. Both use the
    // same uniqueID, the key under which the tests clear the save, so a later object picks up the
    // earlier run unless that save is cleared.
    offer = std::make_unique<PickOneOffer>();
    offer->uniqueID = "pick_one_offer";
    offer->type = Core::IAP::IAPOfferType::Single;
    offer->gradesData = gradesData;
    Admit(*offer);
  }
  void Run() {
    StartServices();
    NewOffer();
  }
  PickOneOfferUI* Window() const { return screens.spawnedOffer.get(); }
  Core::Offers::PickOneOfferBar& Bar(size_t i) const { return *Window()->bars[i]; }
  // The cast is unchecked: only indexes 0 and 1 are item bars, while index 2 is the get-all bar
  // and must go through Bar.
  PickOneOfferItemsBar& ItemsBar(size_t i) const { return static_cast<PickOneOfferItemsBar&>(Bar(i)); }

  PickOneOfferUIProvider screens;
  Core::IAP::IAPConsumablesItem smallItems, bigItems, allItems;
  std::vector<Core::Offers::PickOneOfferGradeData> gradesData;
  std::string priceFormat = "{0}";
  std::unique_ptr<PickOneOffer> offer;
};
}  // namespace

TEST_F(PickOneOfferTest, EachBarShowsItsProductAndTheGetAllBarLightsBothItemBarsThenTheWindowCloses) {
  priceFormat = "Only {0}!";
  Run();
  offer->Initialize();
  ASSERT_EQ(requests, 1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->IsShown());
  EXPECT_EQ(chainOrders, std::vector<float>{2.9f});
  EXPECT_EQ(Bar(0).UniqueID(), "pick_small");
  EXPECT_EQ(Bar(2).UniqueID(), "pick_all");
  // The price is cut at its decimal point: "1.99" gives a plain 1 and a raised 99, followed by the
  // small currency code. That whole text then replaces {0} in the bar's format.
  EXPECT_EQ(Bar(0).priceText->text(), "Only 1<size=+10><sup>99</sup></size> <size=-10>USD</size>!") << "authored format";
  EXPECT_EQ(Bar(2).priceText->text(), "4<size=+10><sup>99</sup></size> <size=-10>USD</size>") << "default format";
  ASSERT_EQ(ItemsBar(1).itemsViews.size(), 1u);
  EXPECT_EQ(ItemsBar(1).itemsViews[0]->descriptionText->text(), "300");
  ASSERT_NE(screens.spawnedButton.get(), nullptr);

  // Closing keeps the HUD button, which opens the window again.
  Tap(Window()->closeButton.get());
  Advance(0.5);
  EXPECT_FALSE(Window()->IsShown());
  Tap(screens.spawnedButton->button.get());
  EXPECT_TRUE(Window()->IsShown());

  int purchased = 0;
  offer->OnPurchased.Add([&](Core::IAP::IAPOffer*) { ++purchased; });
  // Taken just before the tap, so the check below measures only what this purchase adds.
  const uint64_t before = Balance(CurrencyType::BlueMoney);
  Tap(Bar(2).purchaseButton.get());
  Step(3);
  EXPECT_EQ(Balance(CurrencyType::BlueMoney), before + 400) << "the bought product's own items";
  EXPECT_EQ(purchased, 1);
  EXPECT_FALSE(offer->IsActive());
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Purchased);
  EXPECT_FALSE(Bar(2).purchaseButton->interactable());
  EXPECT_TRUE(Bar(0).purchaseButton->interactable()) << "only the bought bar stops";
  EXPECT_TRUE(Lit(*ItemsBar(0).itemsViews[0]));
  EXPECT_TRUE(Lit(*ItemsBar(1).itemsViews[0]));
  // The offer is inactive at once, but the window lingers to show the lit bars: it is still there
  // after 1.3 s and gone at 1.5 s, together with the HUD button.
  Advance(1.3);
  EXPECT_NE(Window(), nullptr);
  Advance(0.2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(screens.spawnedButton.get(), nullptr);

  // The life timer runs on: its end marks the run expired and counts a downgrade attempt.
  offer->lifeTimeTimer->Complete();
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Expired);
  EXPECT_EQ(grades.saveData.downgradeAttempts, 1);
}

TEST_F(PickOneOfferTest, OfflineAndFailedPurchasesLeaveTheBarsUsable) {
  Run();
  offer->Initialize();
  Advance(3.0);  // past the warning's display timeout
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  Tap(Bar(0).purchaseButton.get());
  EXPECT_TRUE(Core::UI::Providers::NoInternetWarningUIProvider::IsShown());
  // No request at all reached the store, so connectivity is checked before the purchase is sent.
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u);
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The failure is set for this product alone and has to be in place before the tap that asks for
  // it.
  InAppStore::SetPurchaseAnswer("pick_big", StoreAnswer::Fail(StorePurchaseFailure::UserCancelled));
  Tap(Bar(1).purchaseButton.get());
  Step(3);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Started);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Bar(i).purchaseButton->interactable()) << i;
  EXPECT_FALSE(Lit(*ItemsBar(1).itemsViews.at(0)));
}

// A grade whose entry lists fewer products than the window has bars hides the bars left over; a
// grade without an entry is served by the nearest lower one.
TEST_F(PickOneOfferTest, BarsWithoutAProductStayHiddenAndAGradeWithoutEntryTakesTheLowerOne) {
  // Grade 2 shares the three-product entry with grade 1. Grade 3 has two products, which leaves
  // bar 2 empty. Grade 6 has no entry, so it falls back to grade 3 and hides bar 2 as well.
  const struct {
    int grade;
    bool getAllShown;
  } cases[] = {{2, true}, {3, false}, {6, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    if (!locator) Run();
    NewOffer();
    grades.saveData.currentGrade = Grade(c.grade);
    // Cleared once the former offer is gone and before Initialize, so each grade begins a new run
    // instead of resuming the one from the previous round.
    Core::Infrastructure::Saves::SaveLoadSystem::Clear("pick_one_offer");
    offer->Initialize();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Bar(0).gameObject()->activeSelf());
    EXPECT_EQ(Bar(2).gameObject()->activeSelf(), c.getAllShown);
    PickOneOfferUIProvider::HideAll();
  }
}

TEST_F(PickOneOfferTest, ABoughtRunLeftBeforeItsEndWaitsItsRepeatFromThePurchase) {
  Run();
  offer->Initialize();
  Tap(Bar(0).purchaseButton.get());
  Step(3);
  ASSERT_EQ(offer->saveData.offerState, IAPOfferState::Purchased);
  Advance(2.0);

  // The game is closed before the run's end: at the next start the run stays bought.
  Away(10.0);
  NewOffer();
  offer->Initialize();
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Purchased);
  // Still the single request of the first start: a bought run is resumed without showing its
  // window again.
  EXPECT_EQ(requests, 1);

  // 2160 minutes after the purchase it comes back with a new run.
  Away(27.0);
  // Away counts in hours: 10 + 27 = 37 hours since the purchase, just past 2160 minutes = 36
  // hours. A wait counted from the run's end would not be over yet, since the run lives more than
  // 10 hours, as the next test shows.
  NewOffer();
  offer->Initialize();
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Started);
  EXPECT_NE(Window(), nullptr);
}

TEST_F(PickOneOfferTest, ARunWhoseEndPassesBeforeItsResumeExpiresDuringTheInvocation) {
  Run();
  offer->Initialize();
  // Removes the first start's window and button, so the null checks at the end speak only of the
  // second start.
  PickOneOfferUIProvider::HideAll();
  // The next start: the run is still alive when constructed, and its end passes before the
  // provider invokes it.
  Away(10.0);
  NewOffer();
  // Holds the offer back during Initialize: the run resumes as Started but is not shown, which
  // lets the test pick the moment of Invoke.
  activator.activatorData.showAfterAreaIndex = 5;
  offer->Initialize();
  ASSERT_EQ(offer->saveData.offerState, IAPOfferState::Started);
  Away(15.0);
  // By now 10 + 15 = 25 hours have passed since the run began, and its life is over. Invoke has to
  // notice this itself and expire the run before anything is spawned.
  offer->Invoke();
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Expired);
  EXPECT_FALSE(offer->IsActive());
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(screens.spawnedButton.get(), nullptr);
}

TEST_F(PickOneOfferTest, AMissingOrUnreadableRemoteSectionKeepsTheAuthoredRecord) {
  // "not json" fails to parse, while "[1, 2]" is valid JSON but no object; neither may touch the
  // authored 90 minutes.
  for (const char* section : {"", "not json", "[1, 2]"}) {
    SCOPED_TRACE(section);
    if (*section) Orvanta::remoteConfig().PickOneOfferData = section;
    if (!locator) Run();
    NewOffer();
    offer->overwriteDataFromRemote = true;
    offer->remoteData.lifeTimeInMinutes = 90;
    Core::Infrastructure::Saves::SaveLoadSystem::Clear("pick_one_offer");
    // The life timer has a save of its own; left in place, it would carry the previous round's
    // time into this one.
    Core::Infrastructure::Saves::SaveLoadSystem::Clear("pick_one_offer_timer");
    offer->Initialize();
    EXPECT_EQ(offer->remoteData.lifeTimeInMinutes, 90);
    EXPECT_EQ(requests > 0, true) << "the start goes on";
    PickOneOfferUIProvider::HideAll();
  }
  Orvanta::remoteConfig().PickOneOfferData = R"({"lifeTimeInMinutes":30})";
  NewOffer();
  offer->overwriteDataFromRemote = true;
  offer->remoteData.lifeTimeInMinutes = 90;
  // Differs from the default on purpose: a merge into the authored record would keep 7, whereas
  // replacing the record gives 3, because the remote object names only the lifetime.
  offer->remoteData.maxAutoShowCount = 7;
  offer->Initialize();
  EXPECT_EQ(offer->remoteData.lifeTimeInMinutes, 30);
  EXPECT_EQ(offer->MaxAutoShowCount(), 3) << "a fresh record: absent keys take the defaults";
}

}  // namespace IAPTesting
