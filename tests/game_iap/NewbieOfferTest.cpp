#include "IAPFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"
#include "game/Core/IAP/Items/IAPConsumablesItem.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferSpendAreaActivator.h"
#include "game/Core/IAP/Offers/IAPOffersProvider.h"
#include "game/Core/IAP/Offers/Newbie/NewbieOffer.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/Items/CurrencyConsumableItemUI.h"
#include "game/Core/UI/Offers/NewbieOfferButton.h"
#include "game/Core/UI/Offers/NewbieOfferUI.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarning.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace IAPTesting {

using Core::IAP::IAPOfferState;
using Core::IAP::NewbieOffer;
using Core::UI::NewbieOfferUI;
using Core::UI::Providers::NewbieOfferUIProvider;

namespace {
class NewbieOfferTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    MakeUIRoot();
    screens.offerUIPrefab = Engine::Template("test_newbie_window", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<NewbieOfferUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      ui->content = content->AddComponent<Engine::UI::CanvasGroup>();
      for (int i = 0; i < 2; ++i)
        ui->layoutsGroups.push_back(
            Engine::UI::CreateUIObject("Row", content->transform())->AddComponent<Engine::UI::HorizontalLayoutGroup>());
      ui->priceText = Engine::UI::CreateUIObject("Price", content->transform())->AddComponent<Engine::UI::Text>();
      ui->worthText = Engine::UI::CreateUIObject("Worth", content->transform())->AddComponent<Engine::UI::Text>();
      ui->purchaseButton = Engine::UI::CreateUIObject("Purchase", content->transform())->AddComponent<Engine::UI::Button>();
      ui->closeButton = Engine::UI::CreateUIObject("Close", content->transform())->AddComponent<Engine::UI::Button>();
      ui->itemViewPrefab = Engine::Template("test_card", [](Engine::GameObject& card) {
        auto view = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemView>();
        view->descriptionText = Engine::UI::CreateUIObject("Amount", card.transform())->AddComponent<Engine::UI::Text>();
      });
      content->SetActive(false);
    });
    screens.buttonPrefab = Engine::Template("test_newbie_button", [](Engine::GameObject& root) {
      auto button = root.AddComponent<Core::UI::NewbieOfferButton>();
      button->button = root.AddComponent<Engine::UI::Button>();
    });
    screens.ManualAwake();
    warnings.noInternetWarningPrefab = Engine::Template("test_no_internet", [](Engine::GameObject& root) {
      root.AddComponent<NoInternetWarning>()->content = Engine::UI::CreateUIObject("Content", root.transform())->transform();
    });
    warnings.ManualAwake();
    // The chain grants every turn at once.
    screens.AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData& d) {
      chainOrders.push_back(d.order);
      if (d.mainAction) d.mainAction();
    });

    money.currency = {CurrencyType::BlueMoney, 3000};
    money.descriptionFormat = "{0}";
    gemsItem.currency = {CurrencyType::Gem, 50};
    gemsItem.descriptionFormat = "{0}";
    money.iconTemplate = gemsItem.iconTemplate = Engine::Template("test_currency_card", [](Engine::GameObject& card) {
      card.AddComponent<Core::UI::ConsumableItems::CurrencyConsumableItemUI>();
    });
    consumables.consumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&money),
                                   Ptr<Core::ConsumableItems::ConsumableItem>(&gemsItem),
                                   Ptr<Core::ConsumableItems::ConsumableItem>(&money)};
    newbie.id = "gems";  // the fixture's 4.99 USD product
    newbie.items = {Ptr<Core::IAP::IAPItem>(&consumables)};
    catalogue.productsData.push_back(Ptr<Core::IAP::IAPProductData>(&newbie));
    gems.id = "gems_pack";
    grades.uniqueID = "grades";
    grades.gradesData = {{Core::IAP::IAPGrade::Grade_1, 0, 5}, {Core::IAP::IAPGrade::Grade_2, 5, 10}};
  }
  void TearDown() override {
    offer.reset();
    NewbieOfferUIProvider::Instance = nullptr;
    Core::UI::Providers::NoInternetWarningUIProvider::Instance = nullptr;
    NewbieOfferUIProvider::OnProductRequest.Clear();
    OrvantaSpace::OrvantaManager::initialized = false;
    Orvanta::remoteConfig().NewbieOfferData.reset();
    IAPTest::TearDown();
  }
  // A run: services, then a fresh offer armed to ask at once (the player has started one area).
  void Run(bool waitForStore = true) {
    Start(waitForStore);
    OrvantaSpace::OrvantaManager::initialized = true;
    tracker = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    locator->Register(tracker.get());
    locator->Register(&grades);
    NewOffer();
  }
  void NewOffer() {
    offer = std::make_unique<NewbieOffer>();
    offer->uniqueID = "newbie_offer";
    offer->type = Core::IAP::IAPOfferType::Disposable;
    offer->activator = Ptr<Core::IAP::IAPOfferActivator>(&activator);
    offer->productsData = {Ptr<Core::IAP::IAPProductData>(&newbie)};
    offer->OnInvokeRequest.Add([this](Core::IAP::IAPOffer* o, Core::IAP::InvokeRequestType) {
      requests++;
      o->Invoke();
    });
  }
  NewbieOfferUI* Window() const { return screens.spawnedOffer.get(); }
  void Tap(Engine::UI::Button* b) { b->onClick.Invoke(); }
  uint64_t Balance(CurrencyType t) const { return currency->GetValue(t); }

  NewbieOfferUIProvider screens;
  Core::UI::Providers::NoInternetWarningUIProvider warnings;
  Core::IAP::IAPOfferSpendAreaActivator activator;
  Core::ConsumableItems::CurrencyConsumableItem money;
  Core::ConsumableItems::GemCurrencyConsumableItem gemsItem;
  Core::IAP::IAPConsumablesItem consumables;
  Core::IAP::IAPProductData newbie;
  Core::IAP::IAPGradesService grades;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> tracker;
  std::unique_ptr<NewbieOffer> offer;
  std::vector<float> chainOrders;
  int requests = 0;
};
}  // namespace

TEST_F(NewbieOfferTest, TheWindowShowsThePackInRowsOfTwoWithItsPriceWorthAndTime) {
  Run();
  offer->Initialize();
  ASSERT_EQ(requests, 1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->IsShown());
  EXPECT_EQ(chainOrders, std::vector<float>{2.9f}) << "general order 2 + 1 - 0.1";
  EXPECT_EQ(Window()->priceText->text(), "Get 4<size=+10><sup>99</sup></size> <size=-10>USD</size>");
  EXPECT_EQ(Window()->worthText->text(), "+400%\nValue");
  ASSERT_EQ(Window()->itemsViews.size(), 3u);
  EXPECT_EQ(Window()->layoutsGroups[0]->transform()->childCount(), 2);
  EXPECT_EQ(Window()->layoutsGroups[1]->transform()->childCount(), 1);
  EXPECT_EQ(Window()->itemsViews[1]->descriptionText->text(), "50");
  ASSERT_NE(screens.spawnedButton.get(), nullptr);
  EXPECT_EQ(screens.spawnedButton->OnScreenUIPanelType(),
            Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left);
  EXPECT_EQ(offer->lifeTimeTimer->RemainTimeInSeconds(), 1440 * 60);
  EXPECT_TRUE(offer->IsActive());

  // Closing only hides the window; the HUD button brings it back.
  Tap(Window()->closeButton.get());
  Advance(0.5);
  EXPECT_FALSE(Window()->IsShown());
  Tap(screens.spawnedButton->button.get());
  EXPECT_TRUE(Window()->IsShown());
}

// A served life out of range (none, negative, more minutes than its timer counts in seconds)
// keeps the default day with one line naming the section and the field, and the pack is sold.
TEST_F(NewbieOfferTest, AServedLifeOutOfRangeKeepsTheDefaultDayAndThePackIsSold) {
  Run();
  for (const char* minutes : {"0", "-1", "2147483647"}) {
    SCOPED_TRACE(minutes);
    store->DeleteAll();
    Orvanta::remoteConfig().NewbieOfferData = std::string(R"({"lifeTimeInMinutes":)") + minutes + "}";
    log.Clear();
    NewOffer();
    offer->Initialize();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("Served NewbieOfferData: lifeTimeInMinutes ") + minutes +
                                                            " is out of range (1 to 35791394); 1440 is used."));
    EXPECT_EQ(offer->remoteData.lifeTimeInMinutes, 1440);
    ASSERT_TRUE(offer->IsStarted());
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->IsShown()) << "on sale";
    EXPECT_EQ(offer->lifeTimeTimer->RemainTimeInSeconds(), 1440 * 60);
    NewbieOfferUIProvider::HideAll();
  }
}

TEST_F(NewbieOfferTest, AFailedPurchaseLeavesTheWindowUsableAndABoughtPackEndsTheOffer) {
  Run();
  int purchasedRaised = 0;
  offer->OnPurchased.Add([&](Core::IAP::IAPOffer*) { ++purchasedRaised; });
  offer->Initialize();
  Advance(3.0);

  // Offline: the warning at the button, and nothing asked of the store.
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  Tap(Window()->purchaseButton.get());
  EXPECT_TRUE(Core::UI::Providers::NoInternetWarningUIProvider::IsShown());
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u);
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);

  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Fail(StorePurchaseFailure::UserCancelled));
  Tap(Window()->purchaseButton.get());
  Step(3);
  EXPECT_TRUE(Window()->IsShown());
  EXPECT_TRUE(Window()->purchaseButton->interactable());
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Started);

  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Succeed());
  const uint64_t moneyBefore = Balance(CurrencyType::BlueMoney);
  Tap(Window()->purchaseButton.get());
  Step(3);
  EXPECT_EQ(Balance(CurrencyType::BlueMoney), moneyBefore + 6000);
  EXPECT_FALSE(Window()->purchaseButton->interactable());
  EXPECT_EQ(purchasedRaised, 1);
  EXPECT_FALSE(offer->IsActive());
  EXPECT_EQ(Core::Infrastructure::Saves::SaveLoadSystem::Load<NewbieOffer::SaveData>("newbie_offer").offerState,
            IAPOfferState::Purchased);
  Advance(1.3);
  EXPECT_NE(Window(), nullptr);
  Advance(0.2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(screens.spawnedButton.get(), nullptr);
  // The life timer running out after the purchase leaves the record bought.
  offer->lifeTimeTimer->Complete();
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Purchased);
  EXPECT_EQ(grades.saveData.downgradeAttempts, 0);

  // Bought for good: a later run arms nothing.
  NewOffer();
  offer->Initialize();
  EXPECT_EQ(requests, 1);
}

TEST_F(NewbieOfferTest, ARunningOfferResumesWithItsTimeLeftAndOneThatRanOutExpiresAtStartUp) {
  Run();
  offer->Initialize();
  Advance(60.0);
  NewbieOfferUIProvider::HideAll();

  // Started again within its life: resumed from the saved end, and not queued by the offer itself.
  chainOrders.clear();
  NewOffer();
  offer->Initialize();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(chainOrders.empty());
  EXPECT_NEAR(offer->lifeTimeTimer->RemainTimeInSeconds(), 1440 * 60 - 60, 2);
  NewbieOfferUIProvider::HideAll();

  // Started again 25 hours later: expired while starting, one downgrade attempt, nothing shown.
  world->clock().Jump(25.0 * 3600.0);
  tracker->SyncTimeImmediately();
  const int requestsBefore = requests;
  NewOffer();
  int expiredRaised = 0;
  offer->OnExpired.Add([&](Core::IAP::IAPOffer*) { ++expiredRaised; });
  offer->Initialize();
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Expired);
  EXPECT_EQ(expiredRaised, 1);
  EXPECT_EQ(grades.saveData.downgradeAttempts, 1);
  EXPECT_EQ(requests, requestsBefore);
  EXPECT_EQ(Window(), nullptr);
}

// A run killed between two writes of a starting offer: the next start finds the record with or
// without its timer, and resumes the offer either way, never ending it.
TEST_F(NewbieOfferTest, AStartKilledBetweenTheOffersWritesResumesTheOfferWithItsLife) {
  auto first = std::make_shared<DiskStore>(Values{});
  Engine::PlayerPrefs::SetCurrent(first);
  std::vector<Values> kills;
  first->aroundWrite = [&] { kills.push_back(first->disk); };
  Run();
  const size_t before = kills.size();
  offer->Initialize();
  ASSERT_EQ(requests, 1);
  ASSERT_GT(kills.size(), before);
  kills.erase(kills.begin(), kills.begin() + static_cast<std::ptrdiff_t>(before));

  // And the record an earlier build left: started, with no timer saved beside it.
  Values recordOnly = kills.front();
  NewbieOffer::SaveData started;
  started.offerState = IAPOfferState::Started;
  recordOnly["newbie_offer"] = Engine::RecordJson::ToJson(started);
  recordOnly.erase("newbie_offer_timer");
  kills.push_back(recordOnly);

  for (size_t k = 0; k < kills.size(); ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    offer.reset();
    NewbieOfferUIProvider::HideAll();
    Engine::PlayerPrefs::SetCurrent(std::make_shared<Engine::MemoryPreferenceStore>(kills[k]));
    NewOffer();
    offer->Initialize();
    EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Started);
    EXPECT_TRUE(offer->IsActive());
    EXPECT_NEAR(offer->lifeTimeTimer->RemainTimeInSeconds(), 1440 * 60, 2);
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(Core::Infrastructure::Saves::SaveLoadSystem::Load<NewbieOffer::SaveData>("newbie_offer").offerState,
              IAPOfferState::Started);
  }
  EXPECT_TRUE(log.Contains("was started without a saved timer; it resumes with a fresh timer of 1440 minutes."));
}

// An earlier run was killed after the store took the payment and before the pack was granted: the
// store delivers the purchase again at the next start, before or after the offer starts (the
// parameter: offer first), and the offer ends as bought either way, its window and button gone.
class NewbieOfferRedeliveryTest : public NewbieOfferTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NewbieOfferRedeliveryTest, APackDeliveredAgainAtStartUpEndsTheOfferAsBought) {
  newbie.type = 1;
  InAppStore::Initialize({}, {"gems"});
  Step(2);
  InAppStore::Purchase("gems");
  Step(2);
  InAppStore::Restart();
  const bool offerFirst = GetParam();
  Run(false);
  if (offerFirst) offer->Initialize();
  Step(2);
  if (!offerFirst) offer->Initialize();
  Advance(0.5);
  EXPECT_GE(Balance(CurrencyType::BlueMoney), 6000u);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Purchased);
  EXPECT_FALSE(offer->IsActive());
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(screens.spawnedButton.get(), nullptr);
  EXPECT_TRUE(InAppStore::PendingPurchases().empty());
  EXPECT_EQ(Core::Infrastructure::Saves::SaveLoadSystem::Load<NewbieOffer::SaveData>("newbie_offer").offerState,
            IAPOfferState::Purchased);
}

INSTANTIATE_TEST_SUITE_P(OfferFirstOrDeliveryFirst, NewbieOfferRedeliveryTest, ::testing::Bool());

// A slow store: the window shown again while the purchase waits keeps its purchase button off, and
// a second tap buys nothing more.
TEST_F(NewbieOfferTest, WhileItsPurchaseWaitsThePackCannotBeBoughtASecondTime) {
  newbie.type = 1;
  Run();
  offer->Initialize();
  Advance(1.0);
  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::After(320.0));
  Tap(Window()->purchaseButton.get());
  EXPECT_FALSE(Window()->purchaseButton->interactable());
  NewbieOfferUIProvider::HideOffer();
  Advance(1.0);
  offer->ShowOffer();
  EXPECT_TRUE(Window()->IsShown());
  EXPECT_FALSE(Window()->purchaseButton->interactable()) << "shown again, still waiting";
  const uint64_t money = Balance(CurrencyType::BlueMoney);
  Tap(Window()->purchaseButton.get());
  Advance(321.0);
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase, "gems"), 1u);
  EXPECT_EQ(Balance(CurrencyType::BlueMoney), money + 6000);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Purchased);
}

// A purchase the service refuses to start (the store lists the pack as not for sale) brings no
// answer from it: the window hears a failure at once and can be tapped again once it is for sale.
TEST_F(NewbieOfferTest, APurchaseTheServiceRefusesLeavesTheButtonUsable) {
  Run();
  offer->Initialize();
  Advance(1.0);
  InAppStore::SetListing({{"gems", StoreProductType::Consumable, false, Price("4.99"), "USD"}});
  Tap(Window()->purchaseButton.get());
  Step(3);
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u);
  EXPECT_TRUE(Window()->purchaseButton->interactable());
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Started);

  InAppStore::SetListing({{"gems", StoreProductType::Consumable, true, Price("4.99"), "USD"}});
  const uint64_t money = Balance(CurrencyType::BlueMoney);
  Tap(Window()->purchaseButton.get());
  Step(3);
  EXPECT_EQ(Balance(CurrencyType::BlueMoney), money + 6000);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Purchased);
}

TEST_F(NewbieOfferTest, InReviewModeTheOfferStartsAsNewWithoutButtonOrShowEvenAfterAPurchase) {
  Run();
  offer->saveData.offerState = IAPOfferState::Purchased;
  offer->Save();
  offer->ActivateSilently();
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(offer->saveData.offerState, IAPOfferState::Started);
  EXPECT_TRUE(offer->IsActive());
  ASSERT_NE(Window(), nullptr);
  EXPECT_FALSE(Window()->IsShown());
  EXPECT_EQ(screens.spawnedButton.get(), nullptr);
  EXPECT_TRUE(chainOrders.empty());
}

TEST_F(NewbieOfferTest, RemoteDataReplacesTheAuthoredActivatorAndBadProductsShowNothing) {
  Orvanta::remoteConfig().NewbieOfferData =
      R"({"maxAutoShowCount":2,"activatorData":{"$type":"Core.IAP.IAPOfferSpendAreaActivator+ActivatorData",)"
      R"("showAfterAreaIndex":1,"delayInSeconds":30}})";
  Run();
  offer->Initialize();
  EXPECT_EQ(offer->MaxAutoShowCount(), 2);
  EXPECT_EQ(offer->AutoShowCooldownInSeconds(), 300) << "absent fields keep their defaults";
  EXPECT_EQ(activator.activatorData.showAfterAreaIndex, 1);
  EXPECT_EQ(requests, 0) << "no area started yet";
  Orvanta::remoteConfig().NewbieOfferData.reset();

  // A product without a consumables item: a window without cards.
  newbie.items.clear();
  NewOffer();
  activator.activatorData.showAfterAreaIndex = 0;
  offer->Initialize();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->itemsViews.empty());
  NewbieOfferUIProvider::HideAll();

  // No product at all: dormant.
  NewOffer();
  offer->productsData.clear();
  const int before = requests;
  offer->Initialize();
  EXPECT_EQ(requests, before);
  EXPECT_EQ(Window(), nullptr);
}

}  // namespace IAPTesting
