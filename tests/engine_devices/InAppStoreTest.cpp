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
  // A restore is a transaction of its own that names the one that bought the product.
  ASSERT_EQ(purchases.size(), 3u);
  EXPECT_TRUE(purchases[0].originalTransactionId.empty());
  EXPECT_TRUE(purchases[1].originalTransactionId.empty());
  EXPECT_NE(purchases[2].transactionId, purchases[1].transactionId);
  EXPECT_EQ(purchases[2].originalTransactionId, purchases[1].transactionId);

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
  const std::string bought = purchases.at(0).transactionId;
  Init();
  InAppStore::Restore(nullptr);
  Step(2);
  ASSERT_EQ(purchases.size(), 2u);
  EXPECT_EQ(purchases[1].originalTransactionId, bought) << "the account file keeps the original transaction";

  ASSERT_TRUE(Files::WriteAllText(file, "{not json"));
  InAppStore::UseAccountFile(file);
  EXPECT_TRUE(InAppStore::OwnedProducts().empty());
}

TEST_F(InAppStoreTest, ADamagedAccountFileIsMovedAsideWithALineAndNeverWrittenOver) {
  TestSupport::DataFolder folder("store");
  const std::string file = Files::Combine(Files::PersistentDataPath(), "store_account.json");
  const struct {
    const char* text;
    const char* line;
    std::vector<std::string> owned;
  } cases[] = {
      {"", "is damaged (it is empty)", {}},
      {"{not json", "is damaged (", {}},
      {"[1,2]", "is damaged (it is not a JSON object)", {}},
      {R"({"owned":["pack"],"pending":7,"nextTransaction":"many"})",
       R"(is damaged (members of the wrong type: "pending", "nextTransaction"))", {"pack"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(Files::WriteAllText(file, c.text));
    InAppStore::UseAccountFile(file);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_TRUE(log.Contains("it is kept as \"" + file + ".corrupt"));
    EXPECT_EQ(InAppStore::OwnedProducts(), c.owned) << "the members that could be read are kept";
    EXPECT_FALSE(Files::Exists(file));
  }
  EXPECT_EQ(Files::ReadAllText(file + ".corrupt").value_or("?"), "");
  EXPECT_EQ(Files::ReadAllText(file + ".corrupt3").value_or("?"), cases[3].text);

  // The next purchase writes a new file beside the ones kept.
  Init();
  InAppStore::Purchase("gems");
  Step(2);
  EXPECT_TRUE(Files::Exists(file));
  EXPECT_EQ(Files::ReadAllText(file + ".corrupt3").value_or("?"), cases[3].text);
}

TEST_F(InAppStoreTest, TheLastTransactionNumberIsGivenAgainInsteadOfWrappingAround) {
  TestSupport::DataFolder folder("store");
  const std::string file = Files::Combine(Files::PersistentDataPath(), "store_account.json");
  ASSERT_TRUE(Files::WriteAllText(file, R"({"owned":[],"pending":[],"nextTransaction":9223372036854775806})"));
  InAppStore::UseAccountFile(file);
  Init();
  for (int i = 0; i < 3; ++i) InAppStore::Purchase("gems");
  Step(2);
  ASSERT_EQ(purchases.size(), 3u);
  EXPECT_EQ(purchases[0].transactionId, "sim-9223372036854775806");
  EXPECT_EQ(purchases[1].transactionId, "sim-9223372036854775807");
  EXPECT_EQ(purchases[2].transactionId, "sim-9223372036854775807");
  EXPECT_TRUE(log.Contains("transaction numbers have run out"));
}

TEST_F(InAppStoreTest, ANonConsumableOwnedOrOnItsWayIsRefused) {
  Init();
  InAppStore::SetPurchaseAnswer("pack", StoreAnswer::After(5.0));
  InAppStore::Purchase("pack");
  InAppStore::Purchase("pack");  // the first is on its way
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "failed pack ExistingPurchasePending"}));
  Advance(5.1);
  InAppStore::Purchase("pack");  // bought, not confirmed yet
  Step(2);
  ASSERT_EQ(purchases.size(), 1u);
  InAppStore::ConfirmPendingPurchase(purchases[0].transactionId);
  InAppStore::Purchase("pack");  // owned
  InAppStore::Purchase("gems");  // a consumable is sold again and again
  InAppStore::Purchase("gems");
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "failed pack ExistingPurchasePending", "completed pack",
                                              "failed pack ExistingPurchasePending", "failed pack ExistingPurchasePending",
                                              "completed gems", "completed gems"}));
}
