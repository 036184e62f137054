#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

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
  // The game closed and opened again over the account in `file`: a new session, world and listener.
  void Reopen(const std::string& file) {
    InAppStore::Restart();
    InAppStore::UseAccountFile(file);
    NewWorld();
    events.clear();
    purchases.clear();
    Init();
  }
  static std::string AccountFile() { return Files::Combine(Files::PersistentDataPath(), "store_account.json"); }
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

// Each transaction number is given once: when none is left the purchase is refused before any
// payment, never answered with a number the game has already granted.
TEST_F(InAppStoreTest, TransactionNumbersAreNeverGivenTwice) {
  const int64_t max = std::numeric_limits<int64_t>::max();
  const struct {
    const char* name;
    int64_t next;
    double delay;  // the answer comes that late, so the purchases are on their way together
    std::vector<std::string> ids;
  } cases[] = {
      {"the last numbers", max - 2, 0.0, {"sim-9223372036854775805", "sim-9223372036854775806", "refused"}},
      {"the counter at its largest value", max, 0.0, {"refused", "refused", "refused"}},
      {"purchases on their way together", max - 2, 3.0, {"sim-9223372036854775805", "sim-9223372036854775806", "refused"}},
  };
  TestSupport::DataFolder folder("store");
  const std::string file = AccountFile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Files::WriteAllText(file, R"({"owned":[],"pending":[],"nextTransaction":)" + std::to_string(c.next) + "}"));
    InAppStore::SetPurchaseAnswer("gems", StoreAnswer::After(c.delay));
    Reopen(file);
    for (int i = 0; i < 3; ++i) InAppStore::Purchase("gems");
    Advance(c.delay + 0.1);
    std::vector<std::string> ids;
    for (const auto& e : events)
      if (e != "ready") ids.push_back(e == "failed gems Unknown" ? "refused" : "");
    size_t next = 0;
    for (auto& id : ids)
      if (id.empty()) id = purchases.at(next++).transactionId;
    std::vector<std::string> expected = c.ids;
    std::sort(ids.begin(), ids.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
    EXPECT_TRUE(log.Contains("transaction numbers have run out; the purchase of gems is refused and nothing is paid"));
    EXPECT_EQ(InAppStore::PendingPurchases().size(), purchases.size()) << "a refused purchase is not paid";
    for (const auto& p : purchases) InAppStore::ConfirmPendingPurchase(p.transactionId);
  }
}

// A restore names transactions of its own too: without numbers enough for all, nothing is restored.
TEST_F(InAppStoreTest, ARestoreWithoutTransactionNumbersLeftRestoresNothing) {
  TestSupport::DataFolder folder("store");
  const std::string file = AccountFile();
  InAppStore::UseAccountFile(file);
  Init();
  InAppStore::Purchase("pack");
  Step(2);
  ASSERT_EQ(purchases.size(), 1u);
  InAppStore::ConfirmPendingPurchase(purchases[0].transactionId);
  auto text = Files::ReadAllText(file).value_or("");
  const std::string counter = R"("nextTransaction":2)";
  ASSERT_NE(text.find(counter), std::string::npos) << text;
  text.replace(text.find(counter), counter.size(), R"("nextTransaction":9223372036854775807)");
  ASSERT_TRUE(Files::WriteAllText(file, text));
  Reopen(file);
  std::string answer;
  InAppStore::Restore([&answer](bool ok, const std::string& m) { answer = (ok ? "restored: " : "failed: ") + m; });
  Step(2);
  EXPECT_EQ(answer, "failed: The store has run out of transaction numbers");
  EXPECT_TRUE(purchases.empty());
}

// The store delivers what it took payment for and nothing else: entries written into the account
// file by other hands are kept but neither delivered nor restored, each with a line.
TEST_F(InAppStoreTest, OnlyPurchasesTheStoreRecordedAPaymentForAreDelivered) {
  TestSupport::DataFolder folder("store");
  const std::string file = AccountFile();
  // A paid, unconfirmed purchase of "gems" (sim-1) and an owned "pack" (sim-2).
  InAppStore::UseAccountFile(file);
  Init();
  InAppStore::Purchase("gems");
  InAppStore::Purchase("pack");
  Step(2);
  ASSERT_EQ(purchases.size(), 2u);
  InAppStore::ConfirmPendingPurchase(purchases[1].transactionId);
  const std::string paid = Files::ReadAllText(file).value_or("");
  ASSERT_NE(paid.find(R"("payments":[)"), std::string::npos) << paid;

  const std::string forged = R"({"productId":"gems","transactionId":"sim-77","purchaseTimeTicks":1,)"
                             R"("localizedPrice":"4.99","isoCurrencyCode":"USD","receipt":"","originalTransactionId":""})";
  auto edit = [&paid](const std::string& from, const std::string& to) {
    std::string text = paid;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  const struct {
    const char* name;
    std::string account;
    bool keepKey;
    std::vector<std::string> delivered;
    const char* line;
    size_t pending;
  } cases[] = {
      {"as the store left it", paid, true, {"completed gems"}, nullptr, 1},
      {"a pending purchase added by hand", edit(R"("pending":[)", std::string(R"("pending":[)") + forged + ","), true,
       {"completed gems"}, "the pending purchase sim-77 of gems has no record of a payment; it is not delivered", 2},
      {"a payment record copied onto another product", edit(R"("transactionId":"sim-1","productId":"gems")",
                                                            R"("transactionId":"sim-1","productId":"pack")"),
       true, {}, "the pending purchase sim-1 of gems has no record of a payment", 1},
      {"a checksum made up", edit(R"("check":")", R"("check":"00)"), true, {},
       "the pending purchase sim-1 of gems has no record of a payment", 1},
      {"the key file gone", paid, false, {}, "the pending purchase sim-1 of gems has no record of a payment", 1},
      {"an account written before payments were recorded", edit(R"("payments":[)", R"("paymentsOld":[)"), true, {},
       "the pending purchase sim-1 of gems has no record of a payment", 1},
  };
  const std::string key = Files::ReadAllText(file + ".key").value_or("");
  ASSERT_EQ(key.size(), 64u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Files::WriteAllText(file, c.account));
    if (c.keepKey) {
      ASSERT_TRUE(Files::WriteAllText(file + ".key", key));
    } else {
      Files::Delete(file + ".key");
    }
    log.Clear();
    Reopen(file);
    std::vector<std::string> delivered(events.begin() + 1, events.end());
    EXPECT_EQ(delivered, c.delivered);
    if (c.line) {
      EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
    EXPECT_EQ(InAppStore::PendingPurchases().size(), c.pending) << "nothing is dropped from the account";
  }

  // An owned product added by hand is not restored; the one the store sold is.
  ASSERT_TRUE(Files::WriteAllText(file, edit(R"("owned":["pack")", R"("owned":["pack","gems")")));
  ASSERT_TRUE(Files::WriteAllText(file + ".key", key));
  InAppStore::SetListing({{"gems", StoreProductType::NonConsumable, true, Price("4.99"), "USD"}});
  Reopen(file);
  events.clear();
  InAppStore::Restore(nullptr);
  Step(2);
  EXPECT_EQ(events, std::vector<std::string>{"completed pack"});
  EXPECT_TRUE(log.Contains("gems is listed as owned with no record of its payment; it is not restored"));
}

// A purchase the store cannot record (a full disk) is refused before its payment: nothing is
// pending that a later session could not deliver, and once the disk has room it sells again.
TEST_F(InAppStoreTest, APurchaseThatCannotBeRecordedIsRefusedBeforeItsPayment) {
  TestSupport::DataFolder folder("store");
  const std::string dir = Files::Combine(Files::PersistentDataPath(), "account");
  const std::string file = Files::Combine(dir, "store_account.json");
  InAppStore::UseAccountFile(file);
  Init();
  const struct {
    const char* name;
    std::function<void()> fill, free;
  } cases[] = {
      // A plain file stands where the folder should be: neither the key nor the account is written.
      {"nothing can be written", [&] { ASSERT_TRUE(Files::WriteAllText(dir, "full")); }, [&] { Files::Delete(dir); }},
      // The key is there; the account's new text cannot take the old one's place.
      {"the account cannot be replaced",
       [&] {
         std::filesystem::remove(file);
         std::filesystem::create_directories(file + "/full");
       },
       [&] { std::filesystem::remove_all(file); }},
  };
  std::vector<std::string> paid;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pendingBefore = InAppStore::PendingPurchases().size();
    c.fill();
    events.clear();
    log.Clear();
    InAppStore::Purchase("gems");
    InAppStore::Purchase("pack");
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"failed gems Unknown", "failed pack Unknown"}));
    EXPECT_TRUE(log.Contains("the purchase of gems cannot be recorded; it is refused and nothing is paid"));
    EXPECT_EQ(InAppStore::PendingPurchases().size(), pendingBefore);
    EXPECT_TRUE(InAppStore::OwnedProducts().empty()) << "a refused non-consumable is not owned";

    c.free();
    events.clear();
    InAppStore::Purchase("gems");
    Step(2);
    EXPECT_EQ(events, std::vector<std::string>{"completed gems"});
    if (!purchases.empty()) paid.push_back(purchases.back().transactionId);
  }
  Reopen(file);
  std::vector<std::string> delivered;
  for (const auto& p : purchases) delivered.push_back(p.transactionId);
  EXPECT_EQ(delivered, paid) << "what was paid is delivered after a restart";

  // A damaged account file that cannot be moved aside (its ".corrupt" name is longer than a file
  // name may be) is never written over, so this session can record nothing, and sells nothing.
  InAppStore::Restart();
  const std::string kept = Files::Combine(Files::PersistentDataPath(), std::string(248, 'a') + ".json");
  std::ofstream(kept) << "{not json";
  InAppStore::UseAccountFile(kept);
  ASSERT_TRUE(log.Contains("cannot be moved aside"));
  NewWorld();
  events.clear();
  Init();
  InAppStore::Purchase("gems");
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "failed gems Unknown"}));
  EXPECT_TRUE(log.Contains("the account file cannot be written; the purchase of gems is refused and nothing is paid"));
  EXPECT_EQ(Files::ReadAllText(kept).value_or(""), "{not json");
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
