#include <gtest/gtest.h>

#include "engine/data/Files.h"
#include "engine/devices/InAppStore.h"
#include "test_support/DataFolder.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Engine::Devices;

namespace {
Decimal Price(const char* text) {
  Decimal d;
  EXPECT_TRUE(Decimal::TryParse(text, d));
  return d;
}
}  // namespace

class InAppStoreTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    InAppStore::Reset();
    InAppStore::SetListing({{"gems", StoreProductType::Consumable, true, Price("4.99"), "USD"},
                            {"pack", StoreProductType::NonConsumable, true, Price("12"), "EUR"},
                            {"gone", StoreProductType::Consumable, false, Price("1.00"), "USD"}});
  }
  void TearDown() override {
    InAppStore::Reset();
    WorldTest::TearDown();
  }
  StoreListener Listener() {
    StoreListener l;
    l.onInitialized = [this] { events.push_back("ready"); };
    l.onInitializeFailed = [this](StoreInitFailure r, const std::string& m) {
      events.push_back(std::string("init failed ") + StoreInitFailureName(r) + " " + m);
    };
    l.onPurchaseCompleted = [this](const StorePurchase& p) {
      events.push_back("completed " + p.productId);
      purchases.push_back(p);
    };
    l.onPurchaseFailed = [this](const std::string& id, StorePurchaseFailure r, const std::string&) {
      events.push_back("failed " + id + " " + StorePurchaseFailureName(r));
    };
    return l;
  }
  void Init() {
    InAppStore::Initialize(Listener(), {"gems", "pack", "gone", "not_listed"});
    Step(2);
  }
  std::vector<std::string> events;
  std::vector<StorePurchase> purchases;
};

TEST_F(InAppStoreTest, LookupFailsBeforeReadyAndGivesListedEntriesAfter) {
  std::optional<StoreProduct> entry;
  std::string error;
  EXPECT_FALSE(InAppStore::TryGetProduct("gems", entry, error));
  EXPECT_FALSE(error.empty());

  InAppStore::Initialize(Listener(), {"gems", "pack", "gone", "not_listed"});
  EXPECT_TRUE(events.empty());  // never in the frame of the call
  Step(2);
  EXPECT_EQ(events, std::vector<std::string>{"ready"});
  ASSERT_TRUE(InAppStore::TryGetProduct("pack", entry, error));
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->localizedPrice, Price("12"));
  EXPECT_EQ(entry->isoCurrencyCode, "EUR");
  EXPECT_TRUE(InAppStore::TryGetProduct("not_listed", entry, error));
  EXPECT_FALSE(entry.has_value());
}

TEST_F(InAppStoreTest, InitialisationAnswersAsSteered) {
  InAppStore::SetAnswer(InAppStore::kInitialize, StoreAnswer::FailInit(StoreInitFailure::AppNotKnown, "no app"));
  Init();
  EXPECT_EQ(events, std::vector<std::string>{"init failed AppNotKnown no app"});
  EXPECT_FALSE(InAppStore::IsReady());
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kInitialize), 1u);
}

TEST_F(InAppStoreTest, PurchaseAnswersAsSteeredPerProductOrForAll) {
  Init();
  events.clear();
  InAppStore::SetAnswer(InAppStore::kPurchase, StoreAnswer::Fail(StorePurchaseFailure::PaymentDeclined));
  InAppStore::SetPurchaseAnswer("pack", StoreAnswer::After(2.0));
  InAppStore::Purchase("gems");
  InAppStore::Purchase("pack");
  InAppStore::Purchase("gone");
  InAppStore::Purchase("not_listed");
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"failed gems PaymentDeclined", "failed gone ProductUnavailable",
                                              "failed not_listed ProductUnavailable"}));
  Advance(2.1);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[3], "completed pack");
  const StorePurchase& p = purchases.at(0);
  EXPECT_EQ(p.localizedPrice, Price("12"));
  EXPECT_EQ(p.isoCurrencyCode, "EUR");
  EXPECT_FALSE(p.transactionId.empty());
  EXPECT_FALSE(p.receipt.empty());
  EXPECT_GT(p.purchaseTimeTicks, TestSupport::kTestStartUtcTicks);
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 4u);
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase, "pack"), 1u);

  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Silent());
  InAppStore::Purchase("gems");
  Advance(30.0);
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(InAppStoreTest, UnconfirmedPurchaseComesAgainAtTheNextInitialisation) {
  Init();
  InAppStore::Purchase("gems");
  InAppStore::Purchase("pack");
  Step(2);
  ASSERT_EQ(purchases.size(), 2u);
  InAppStore::ConfirmPendingPurchase(purchases[1].transactionId);
  EXPECT_EQ(InAppStore::ConfirmedTransactions(), std::vector<std::string>{purchases[1].transactionId});

  InAppStore::Restart();
  NewWorld();
  events.clear();
  Init();
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "completed gems"}));
  EXPECT_EQ(purchases.back().transactionId, purchases[0].transactionId);
  InAppStore::ConfirmPendingPurchase(purchases[0].transactionId);
  EXPECT_TRUE(InAppStore::PendingPurchases().empty());
}

TEST_F(InAppStoreTest, RestoreDeliversOwnedNonConsumablesThenAnswers) {
  Init();
  InAppStore::Purchase("gems");
  InAppStore::Purchase("pack");
  Step(2);
  for (const auto& p : purchases) InAppStore::ConfirmPendingPurchase(p.transactionId);
  events.clear();
  InAppStore::Restore([this](bool ok, const std::string&) { events.push_back(ok ? "restored" : "not restored"); });
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"completed pack", "restored"}));

  InAppStore::SetAnswer(InAppStore::kRestore, StoreAnswer::Fail(StorePurchaseFailure::Unknown, "offline"));
  InAppStore::Restore([this](bool ok, const std::string& m) { events.push_back((ok ? "restored " : "failed ") + m); });
  Step(2);
  EXPECT_EQ(events.back(), "failed offline");
}

TEST_F(InAppStoreTest, OwnedProductsSurviveARestartInTheAccountFile) {
  TestSupport::DataFolder folder("store");
  const std::string file = Files::Combine(Files::PersistentDataPath(), "store_account.json");
  InAppStore::UseAccountFile(file);
  Init();
  InAppStore::Purchase("pack");
  Step(2);
  InAppStore::ConfirmPendingPurchase(purchases.at(0).transactionId);

  const auto listing = InAppStore::listing();
  InAppStore::Reset();
  InAppStore::SetListing(listing);
  InAppStore::UseAccountFile(file);
  EXPECT_EQ(InAppStore::OwnedProducts(), std::vector<std::string>{"pack"});
  EXPECT_TRUE(InAppStore::PendingPurchases().empty());

  ASSERT_TRUE(Files::WriteAllText(file, "{not json"));
  InAppStore::UseAccountFile(file);
  EXPECT_TRUE(InAppStore::OwnedProducts().empty());
}
