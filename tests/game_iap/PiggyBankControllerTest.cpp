/*
 * Checks the piggy bank controller at two depths. The first fixture writes a full bank straight
 * into the saved fields and looks at how a purchase request pairs with the store's answer. The
 * second boots the clock, player factory, area catalogue and window provider and lets the bank
 * live its cycle: area completed, 80 s wait, bank filled by earned money, 30 minutes to buy, 30
 * more until the next one. Grants and callbacks are collected in trace and analytics events in
 * sent, so order can be compared as well as content. Waits in the cycle follow the game clock, not
 * the frames.
 */
#include "IAPFixture.h"
#include "engine/data/PreferenceStore.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "test_support/PiggyBankWindow.h"

namespace IAPTesting {

using Core::IAP::ProductKey;
using Core::PiggyBank::PiggyBankController;
using Core::UI::Providers::PiggyBankUIProvider;

// The piggy bank sold as the store's "pack" (which grants 500 money and 5 gems of its own), a
// full bank of 2000 money and 100 gems.
class PiggyBankControllerTest : public IAPTest {
 protected:
  void StartBank() {
    // Comes first because it brings up the locator that the bank is registered with below.
    Start();
    // Gives the store's pack the piggy bank key, so that a purchase of "pack" counts as the
    // bank's.
    pack.key = ProductKey::Piggy_Bank;
    bank.productData = Engine::Ptr<Core::IAP::IAPProductData>(&pack);
    locator->Register(&bank);
    bank.localSaveData.isGenerated = true;
    // Current equal to target is what makes the bank complete; no money has to be earned in these
    // tests.
    bank.localSaveData.targetPiggyBankCapacity = bank.localSaveData.currentPiggyBankCapacity = 2000;
    bank.localSaveData.generatedGemReward = 100;
  }
  Core::PiggyBank::PiggyBankController bank;
};

TEST_F(PiggyBankControllerTest, ABoughtBankCallsTheWindowBackBeforeItPaysItsMoneyAndGemsAndEnds) {
  StartBank();
  // Another product bought meanwhile is not the bank's.
  Buy("gems");
  bank.PurchaseRequest([this] { trace.push_back("window"); });
  Step(4);
  // Only the last three entries matter: the gems purchase and the store's own steps come earlier
  // in the trace. The window is called back first, then money and gems are paid.
  const std::vector<std::string> tail(trace.end() - 3, trace.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"window", "grant money 2000", "grant gems 100"}));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "window"), 1);
  EXPECT_FALSE(bank.IsGenerated());
  EXPECT_FALSE(bank.IsCompleted());
}

TEST_F(PiggyBankControllerTest, AFailedPurchaseOnlyStopsListeningAndTheBankStaysFull) {
  StartBank();
  InAppStore::SetAnswer(InAppStore::kPurchase, StoreAnswer::Fail(StorePurchaseFailure::UserCancelled));
  bank.PurchaseRequest([this] { trace.push_back("window"); });
  Step(2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "window"), 0);
  EXPECT_TRUE(bank.IsCompleted());
  // The store now accepts the product, and it is bought without going through the bank. Had the
  // failed request left its listener behind, this purchase would call "window" and empty the bank.
  InAppStore::SetAnswer(InAppStore::kPurchase, StoreAnswer::Succeed());
  Buy("pack");
  Step(2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "window"), 0) << "a later purchase is not the failed request's";
  EXPECT_TRUE(bank.IsGenerated());
}

TEST_F(PiggyBankControllerTest, TapsTheStoreRefusedListenOnceSoTheCompletedPurchasePaysTheBankOnce) {
  // The store is not up yet: each request is refused and raises nothing.
  Start(false);
  pack.key = ProductKey::Piggy_Bank;
  bank.productData = Engine::Ptr<Core::IAP::IAPProductData>(&pack);
  locator->Register(&bank);
  TestSupport::SetBank(bank, 2000, 2000);
  // Each refused tap could leave one more listener. With four requests in all, that would show as
  // four "window" entries and four payments of 2000 instead of one.
  for (int tap = 0; tap < 3; ++tap) bank.PurchaseRequest([this] { trace.push_back("window"); });
  Step(2);
  bank.PurchaseRequest([this] { trace.push_back("window"); });
  Step(4);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "window"), 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "grant money 2000"), 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "grant gems 100"), 1);
}

// ---- the cycle on its services: the game clock, the player's factory, one target area
// ("H1_SA_Table_2", 100 to open) and a next area costing 2,500; the bank sold as "piggy", a
// consumable without items of its own. The window's provider grants every chain turn at once.
class PiggyBankCycleTest : public IAPTest {
 protected:
  // Names the area whose completion starts the cycle; it has to equal area.uniqueID and the key
  // that CompleteArea writes.
  static constexpr const char* kRemote = R"({"firstShowAfterArea":"H1_SA_Table_2"})";

  void SetUp() override {
    IAPTest::SetUp();
    // Replaces the store's listing and has to be set before Boot starts the store. The catalogue
    // below holds the same two products.
    InAppStore::SetListing({{"gems", StoreProductType::Consumable, true, Price("4.99"), "USD"},
                            {"piggy", StoreProductType::Consumable, true, Price("2.99"), "USD"}});
    piggy.id = "piggy";
    piggy.key = ProductKey::Piggy_Bank;
    catalogue.productsData = {Ptr<Core::IAP::IAPProductData>(&gems), Ptr<Core::IAP::IAPProductData>(&piggy)};
    area.uniqueID = "H1_SA_Table_2";
    area.openCost = 100;
    MakeUIRoot();
  }
  void TearDown() override {
    // Runs before the base TearDown, so the bank and its services are gone before the base fixture
    // is taken apart.
    Close();
    Orvanta::remoteConfig().PiggyBankData.reset();
    IAPTest::TearDown();
  }

  void Boot(const char* remote = kRemote) {
    // The game clock runs once the SDK is up.
    OrvantaSpace::OrvantaManager::initialized = true;
    Orvanta::remoteConfig().PiggyBankData = remote;
    // Subscribed before Start so that events sent during the boot are caught too. Only names
    // starting with "piggy_bank_" are kept, each stored as its name followed by the context in
    // braces.
    sentSubscription = Orvanta::OnEventSent().Add([this](const std::string& name, const std::string& context) {
      if (name.rfind("piggy_bank_", 0) == 0) sent.push_back(name + " {" + context + "}");
    });
    Start();
    // Once the store is up the game clock counts on the device's time: a server-time request
    // would go out to the network and answer in its own time.
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
    internet = std::make_unique<Infrastructure::Services::InternetStatus>();
    locator->Register(internet.get());
    clock = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    factory = std::make_unique<Infrastructure::Services::GameFactory>();
    areas = std::make_unique<Core::Businesses::AllSpendAreaData>();
    areas->allSpendAreaDataMap[area.uniqueID] = &area;
    for (Infrastructure::Services::IService* s :
         std::initializer_list<Infrastructure::Services::IService*>{clock.get(), factory.get(), areas.get()})
      locator->Register(s);
    // The bank's target is 30 times this cost: 30 × 2500 = 75000. The area id set next is the one
    // that appears as currentTileID in the events.
    globalData->saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 2500});
    globalData->saveData->currentSpendAreaId.SetValue("H1_SA_Table_3");
    windows = std::make_unique<PiggyBankUIProvider>();
    windows->piggyBankUIPrefab = TestSupport::PiggyBankWindowTemplate();
    windows->piggyBankOpenButtonPrefab = Engine::UI::UITemplate("PiggyBankOpenButton", [](Engine::GameObject&) {});
    windows->ManualAwake();
    // Runs each queued action as soon as it is added, so a window never waits for its turn. The
    // action may be empty and is checked before the call.
    windows->AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData& d) {
      if (d.mainAction) d.mainAction();
    });
    // Created after everything it works with is registered and the window provider is awake.
    bank = std::make_unique<PiggyBankController>();
    bank->productData = Ptr<Core::IAP::IAPProductData>(&piggy);
    locator->Register(bank.get());
    // Raised last, with the bank already registered, so the player's arrival finds the whole
    // set-up in place.
    factory->OnPlayerCreated.Invoke({});
  }
  void Close() {
    // Takes things down roughly in reverse of Boot: the bank goes while its services still live,
    // and the locator goes last. Saves are not touched, which is what lets Reopen continue the
    // same bank.
    bank.reset();
    windows.reset();
    areas.reset();
    factory.reset();
    clock.reset();
    internet.reset();
    locator.reset();
    Orvanta::OnEventSent().Remove(sentSubscription);
  }
  // Closes the game for `seconds` and starts it again on the same store.
  void Reopen(double seconds) {
    Close();
    // Time passes with no service alive, so the bank can learn of it only from the times it saved.
    Advance(seconds);
    // Emptied between Close and Boot, so that both lists hold only what the new start produces.
    trace.clear();
    sent.clear();
    Boot();
  }
  // Writes the area's save with spentValue equal to its openCost of 100, which makes it complete.
  // Call it before Boot when the area should already be open at start.
  static void CompleteArea() { Engine::PlayerPrefs::SetString("H1_SA_Table_2", R"({"isEnabled":true,"spentValue":100})"); }
  void Earn(CurrencyType type, uint64_t amount) { currency->Add(type, amount, "currency_income_loot"); }
  // From a completed area at start to a new bank: 80 s.
  void RunToBank() {
    CompleteArea();
    Boot();
    // The 85 s limit leaves some room over the 80 s wait. A failed ASSERT leaves only this helper,
    // and the calling test runs on.
    ASSERT_TRUE(RunUntil([&] { return bank->IsGenerated(); }, 85.0));
  }
  void Fill() {
    // Exactly the target of 30 × 2500, so the bank is full with nothing left over.
    Earn(CurrencyType::BlueMoney, 75000);
    ASSERT_TRUE(bank->IsCompleted());
  }
  size_t Sent(const std::string& name) const {
    size_t n = 0;
    // The added " {" makes the whole event name match, not just the start of a longer one. Each
    // comparison counts as 0 or 1.
    for (const auto& s : sent) n += s.rfind(name + " {", 0) == 0;
    return n;
  }
  int64_t Now() const { return clock->CurrentDateTime().Ticks(); }
  // The game clock counts whole seconds a little behind the frames; waits are on its time.
  void Wait(double seconds) {
    // The end is fixed in game clock ticks. The frame time allowed is a little longer, 107 s for a
    // wait of 100, since that clock lags behind the frames.
    const int64_t until = Now() + Ticks(seconds);
    ASSERT_TRUE(RunUntil([&] { return Now() >= until; }, seconds * 1.05 + 2.0));
  }
  static int64_t Ticks(double seconds) { return static_cast<int64_t>(seconds * Engine::TicksPerSecond); }

  Core::Businesses::SpendAreaData area;
  Core::IAP::IAPProductData piggy;
  std::unique_ptr<Infrastructure::Services::InternetStatus> internet;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> clock;
  std::unique_ptr<Infrastructure::Services::GameFactory> factory;
  std::unique_ptr<Core::Businesses::AllSpendAreaData> areas;
  std::unique_ptr<PiggyBankUIProvider> windows;
  std::unique_ptr<PiggyBankController> bank;
  std::vector<std::string> sent;
  Engine::SubscriptionId sentSubscription = 0;
};

TEST_F(PiggyBankCycleTest, ABankComes80SecondsAfterItsAreaWithATargetOf30TimesTheNextAreaAndShowsItsWindow) {
  CompleteArea();
  Boot();
  Wait(79.0);
  // The two waits stand on either side of the mark: nothing at 79 s, a bank at 81 s.
  EXPECT_FALSE(bank->IsGenerated());
  Wait(2.0);
  ASSERT_TRUE(bank->IsGenerated());
  EXPECT_EQ(bank->TargetPiggyBankCapacity(), 75000u);
  EXPECT_EQ(bank->CurrentPiggyBankCapacity(), 0u);
  EXPECT_EQ(bank->GemReward(), 100u);
  EXPECT_EQ(sent, (std::vector<std::string>{
                      R"(piggy_bank_started {"numID": 1, "uniqueID": PiggyBank, "currentTileID": H1_SA_Table_3})",
                      R"(piggy_bank_showed {"numID": 1, "uniqueID": PiggyBank, "currentTileID": H1_SA_Table_3})"}));
  ASSERT_TRUE(windows->spawnedPiggyBankUI);
}

TEST_F(PiggyBankCycleTest, AnAreaCompletedDuringPlayBringsTheBank80SecondsLaterAndOtherAreasDoNot) {
  Boot();
  Core::Businesses::SpendAreaData other;
  other.uniqueID = "H1_SA_Table_1";
  // The unrelated area goes first and gets 100 s, longer than the 80 s delay, so a bank wrongly
  // started by it would show before the right area completes.
  for (auto* data : {&other, &area}) {
    auto spendArea = Engine::GameObject::Create("Area")->AddComponent<Core::Businesses::SpendArea>();
    spendArea->areaData = data;
    Core::Businesses::SpendArea::OnComplete_static.Invoke(spendArea.get());
    if (data == &other) {
      Wait(100.0);
      EXPECT_FALSE(bank->IsGenerated());
    }
  }
  Wait(79.0);
  EXPECT_FALSE(bank->IsGenerated());
  // The bank's routines look at the game clock once a second: its whole-second steps may land the
  // bank up to a second after the mark.
  Wait(3.0);
  EXPECT_TRUE(bank->IsGenerated());
}

TEST_F(PiggyBankCycleTest, MainMoneyFromAnySourceFillsTheBankUpToItsTargetAndOtherCurrenciesDoNot) {
  RunToBank();
  std::vector<uint64_t> collected;
  bank->OnCollected.Add([&](uint64_t amount) { collected.push_back(amount); });
  // inBank is the level after each step: 30000, unchanged by the gems, 35000 with the boost, then
  // 35000 + 60000 = 95000 cut to 75000. The place name makes no difference, even one that speaks
  // of an outcome.
  const struct {
    CurrencyType type;
    uint64_t amount;
    const char* place;
    uint64_t inBank;
  } additions[] = {{CurrencyType::BlueMoney, 30000, "currency_income_loot", 30000},
                   {CurrencyType::Gem, 500, "currency_income_loot", 30000},
                   {CurrencyType::BlueMoney, 5000, "rew_money_boost", 35000},
                   {CurrencyType::BlueMoney, 60000, "currency_outcome_shop", 75000}};
  for (const auto& a : additions) {
    SCOPED_TRACE(a.amount);
    currency->Add(a.type, a.amount, a.place);
    EXPECT_EQ(bank->CurrentPiggyBankCapacity(), a.inBank);
  }
  // The last addition went past the target; the event still reports what came in.
  EXPECT_EQ(collected, (std::vector<uint64_t>{30000, 5000, 60000}));
  EXPECT_TRUE(bank->IsCompleted());
  EXPECT_EQ(Sent("piggy_bank_collected"), 1u);
  // Both times count from the moment the bank became full: 30 minutes to buy and 60 until the next
  // bank. No time has passed since the last addition, so exact equality holds.
  EXPECT_EQ(bank->localSaveData.closeTime, Now() + Ticks(1800));
  EXPECT_EQ(bank->localSaveData.nextShowTime, Now() + Ticks(3600));
  // Full, it listens no more.
  Earn(CurrencyType::BlueMoney, 10);
  EXPECT_EQ(collected.size(), 3u);
}

TEST_F(PiggyBankCycleTest, BuyingPaysTheTargetAnd100GemsAndTheNextBankComes30MinutesAfterTheWindowsEnd) {
  RunToBank();
  Fill();
  // These 100 s between full and bought come back as secondsFromCollected in the purchase event.
  Wait(100.0);
  trace.clear();
  bank->PurchaseRequest([this] { trace.push_back("window"); });
  Step(4);
  // The product has no items of its own, so the two grants at the end come from the bank alone,
  // and only after the window's callback.
  EXPECT_EQ(trace, (std::vector<std::string>{"request piggy", "sdk piggy valid []", "purchased piggy", "window",
                                             "grant money 75000", "grant gems 100"}));
  EXPECT_FALSE(bank->IsGenerated());
  ASSERT_EQ(Sent("piggy_bank_purchased"), 1u);
  EXPECT_EQ(sent.back(),
            R"(piggy_bank_purchased {"numID": 1, "uniqueID": PiggyBank, "currentTileID": H1_SA_Table_3, "secondsFromCollected": 100})");
  // The buy window still ends at its time with the finished event; no bank before 30 minutes more.
  Wait(1700.0 - 1.0);
  // Counted from the full bank, this is 100 + 1699 = 1799 s, one short of the buy window's end;
  // the next wait reaches 1802.
  EXPECT_EQ(Sent("piggy_bank_finished"), 0u);
  Wait(3.0);
  EXPECT_NE(std::find(sent.begin(), sent.end(), R"(piggy_bank_finished {"numID": 1, "uniqueID": PiggyBank})"), sent.end());
  // Brings the total to 3599 s since the bank was full, and the last wait to 3602, past the 3600 s
  // mark. Buying early does not bring the next bank forward.
  Wait(1800.0 - 3.0);
  EXPECT_FALSE(bank->IsGenerated());
  Wait(3.0);
  EXPECT_TRUE(bank->IsGenerated());
  EXPECT_EQ(Sent("piggy_bank_started"), 2u);
}

TEST_F(PiggyBankCycleTest, ABankFullAtStartQueuesItsCompletedWindowAtOnceWithTheTimeLeft) {
  RunToBank();
  Fill();
  Reopen(600.0);
  EXPECT_TRUE(bank->IsCompleted());
  EXPECT_EQ(sent, (std::vector<std::string>{
                      R"(piggy_bank_showed {"numID": 3, "uniqueID": PiggyBank, "currentTileID": H1_SA_Table_3})"}))
      << "the completed window had its turn (the second show was the full bank's before the close)";
  // 600 s of the device's time since the bank became full.
  EXPECT_GT(bank->PiggyBankBuyLeftTime_seconds(), 1150.0f);
  // Of the 1800 s to buy, 600 went by while the game was closed, which leaves about 1200.
  EXPECT_LE(bank->PiggyBankBuyLeftTime_seconds(), 1201.0f) << "within the game clock's whole-second step";
  Wait(bank->PiggyBankBuyLeftTime_seconds() + 1.0);
  EXPECT_FALSE(bank->IsGenerated());
  EXPECT_EQ(Sent("piggy_bank_finished"), 1u);
}

TEST_F(PiggyBankCycleTest, ABuyWindowThatEndedWhileClosedIsFinishedAtStartAndTheNextBankComesOnTime) {
  RunToBank();
  Fill();
  // Copied now because Reopen destroys this bank; the new one has to load the same value.
  const int64_t next = bank->localSaveData.nextShowTime;
  Reopen(2000.0);
  // 2000 s is past the 1800 s buy window but short of the 3600 s mark, so the start only reports
  // the end and clears the bank.
  EXPECT_EQ(sent, (std::vector<std::string>{R"(piggy_bank_finished {"numID": 1, "uniqueID": PiggyBank})"}));
  EXPECT_FALSE(bank->IsGenerated());
  EXPECT_EQ(bank->localSaveData.closeTime, PiggyBankController::kNoTime);
  EXPECT_EQ(bank->localSaveData.nextShowTime, next);
  // Full at t, the next bank at t + 3600 s, as saved.
  Wait(static_cast<double>(bank->localSaveData.nextShowTime - Now()) / Engine::TicksPerSecond - 2.0);
  EXPECT_FALSE(bank->IsGenerated());
  // The wait before stopped 2 s short of the saved time; this one goes about 1 s past it.
  Wait(3.0);
  EXPECT_TRUE(bank->IsGenerated());
  Reopen(1.0);
  EXPECT_EQ(Sent("piggy_bank_finished"), 0u) << "a cleared bank is not reported again";
}

TEST_F(PiggyBankCycleTest, AnAreaTheCatalogueDoesNotKnowIsLoggedAndTheBankStaysIdle) {
  CompleteArea();
  // The catalogue holds only H1_SA_Table_2, so the lookup of this name finds nothing, although the
  // other area is complete.
  Boot(R"({"firstShowAfterArea":"H9_SA_Missing"})");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "H9_SA_Missing"));
  EXPECT_FALSE(bank->IsRunning());
  // Well beyond the 80 s after which a running cycle would have brought a bank.
  Advance(200.0);
  EXPECT_FALSE(bank->IsGenerated());
  EXPECT_TRUE(sent.empty());
}

TEST_F(PiggyBankCycleTest, ARemoteSwitchOffRunsNothing) {
  CompleteArea();
  // Same area as in the default section, known and complete, so the switch alone keeps the bank
  // from coming.
  Boot(R"({"firstShowAfterArea":"H1_SA_Table_2","isEnabled":false})");
  Advance(200.0);
  EXPECT_FALSE(bank->IsGenerated());
  EXPECT_FALSE(windows->spawnedPiggyBankUI);
}

}  // namespace IAPTesting
