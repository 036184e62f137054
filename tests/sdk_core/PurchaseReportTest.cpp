/*
 * Hands store purchases to Orvanta::SendIAP and checks the three places a report leaves traces:
 * the plugin's iap or iap_restore event, the attribution revenue event, and the stored list of
 * transaction ids. An id that is already listed, or a purchase a day old, becomes a restore and
 * brings no revenue event. The fixture sets one product token and turns server reporting off;
 * tests change these static settings before they report. Purchase() builds the input, Report()
 * sends it and runs frames, and Record() spells out the expected context.
 */
#include <memory>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/core/Time.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/Attribution.h"
#include "sdk/OrvantaIAPManager.h"

namespace SdkCore {

using Engine::Devices::Attribution;
using Engine::Devices::StorePurchase;
using OrvantaSpace::OrvantaIAPManager;
using Remote = OrvantaSpace::OrvantaRemoteConfig;

// A store whose commits never reach its file, as on a full disk.
class FailingStore final : public Engine::PreferenceStore {
 protected:
  void OnWrite(const std::string&, const StoredValue&) override {}
  void OnDelete(const std::string&) override {}
  void OnDeleteAll() override {}
  // Answering false tells the base class that the commit failed, which the SDK then reports as
  // iap_save_error.
  bool OnCommit(const std::vector<Change>&) override { return false; }
};

class PurchaseReport : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    ASSERT_TRUE(Start());
    Remote::gameSettings.adjust_id = "adjapp";
    // An entry has the form product:token, so gems100 is reported with tok1 unless a test replaces
    // the list.
    Remote::gameSettings.adjust_iap_tokens = {"gems100:tok1"};
    Remote::gameInternalSettings.s2s_adjust_iap_events = false;
  }
  // The age is taken off the world's simulated clock, so an age of 1800 gives a purchase made half
  // an hour before the test's present.
  StorePurchase Purchase(const std::string& transactionId, double ageSeconds = 0.0) {
    StorePurchase p;
    p.productId = "gems100";
    p.transactionId = transactionId;
    p.purchaseTimeTicks =
        world->clock().UtcNowTicks() - static_cast<int64_t>(ageSeconds * Engine::kTicksPerSecond);
    // TryParse fills the price as a side effect, so this check is also the line that sets 0.99.
    EXPECT_TRUE(Engine::Decimal::TryParse("0.99", p.localizedPrice));
    p.isoCurrencyCode = "USD";
    return p;
  }
  // Two frames run after the hand-over, so tests can read the events without stepping the world
  // themselves.
  void Report(const StorePurchase& p, const std::string& placement = "") {
    Orvanta::SendIAP(p, placement, true);
    Step(2);
  }
  // The record is compared as text, so field order, the unquoted price and the absence of spaces
  // all count. The app token is the adjust_id from SetUp.
  static std::string Record(const std::string& id, bool sendToAdjust, const std::string& token = "tok1") {
    return R"({"product_id":"gems100","currency":"USD","price":0.99,"transaction_id":")" + id +
           R"(","send_to_adjust":)" + (sendToAdjust ? "true" : "false") + R"(,"event_token":")" + token +
           R"(","app_token":"adjapp"})";
  }
};

TEST_F(PurchaseReport, AFreshPurchaseIsReportedOnceAndAgainAsARestore) {
  Report(Purchase("sim-1"));
  EXPECT_EQ(Contexts("iap"), std::vector<std::string>{Record("sim-1", false)});
  EXPECT_TRUE(Contexts("iap_restore").empty());
  ASSERT_EQ(Attribution::events().size(), 1u);
  const auto& revenue = Attribution::events()[0];
  EXPECT_EQ(revenue.token, "tok1");
  EXPECT_EQ(revenue.revenue, 0.99);
  EXPECT_EQ(revenue.currency, "USD");
  EXPECT_EQ(revenue.transactionId, "sim-1");
  EXPECT_NE(PublisherPlugin::EventsNamed("iap")[0].json.find(R"("batch_mode":false)"), std::string::npos);

  // At half an hour old the purchase is far from the day that would make it a restore by age, so
  // the listed id alone decides here.
  Report(Purchase("sim-1", 1800));
  EXPECT_EQ(Contexts("iap").size(), 1u);
  EXPECT_EQ(Contexts("iap_restore"), std::vector<std::string>{Record("sim-1", false)});
  EXPECT_EQ(Attribution::events().size(), 1u);
  EXPECT_EQ(store->GetString(OrvantaIAPManager::kTransactionsKey), "sim-1");
}

TEST_F(PurchaseReport, APurchaseADayOldIsARestoreAndIsNotListed) {
  // 86400 s is exactly 24 hours. The id has not been seen before, so the age alone makes this a
  // restore, and the list key is not even created.
  Report(Purchase("sim-7", 86400));
  EXPECT_TRUE(Contexts("iap").empty());
  EXPECT_EQ(Contexts("iap_restore"), std::vector<std::string>{Record("sim-7", false)});
  EXPECT_FALSE(store->HasKey(OrvantaIAPManager::kTransactionsKey));
  EXPECT_TRUE(Attribution::events().empty());
}

TEST_F(PurchaseReport, TheServerSwitchAloneDecidesTheDeviceRevenueEventAndDebugMarksTheRecord) {
  struct Case {
    bool debug, serverReports;
    bool recordSays, deviceEvent;
  };
  // The record says true only with server reporting on and debug off. The device event depends on
  // the server switch alone, so with both on the record says false and the device still sends
  // nothing.
  const Case cases[] = {{false, false, false, true}, {false, true, true, false}, {true, true, false, false},
                        {true, false, false, true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("debug " + std::to_string(c.debug) + ", server " + std::to_string(c.serverReports));
    Remote::debug = c.debug;
    Remote::gameInternalSettings.s2s_adjust_iap_events = c.serverReports;
    Attribution::Reset();
    // Each case needs a new id, because a repeated one would be reported as a restore. The
    // plugin's events pile up over the cases, which is why the last one is read.
    const std::string id = "sim-" + std::to_string(++n);
    Report(Purchase(id));
    EXPECT_EQ(Contexts("iap").back(), Record(id, c.recordSays));
    EXPECT_EQ(Attribution::events().size(), c.deviceEvent ? 1u : 0u);
  }
}

TEST_F(PurchaseReport, TheTokenIsTheFirstWholeEntryOfTheProduct) {
  struct Case {
    std::vector<std::string> tokens;
    std::string expected;
  };
  // "gems100:a:b" has one colon too many and is skipped, so tok2 is found. In the third case
  // gems1000 and gems are near misses in both directions, and neither counts as gems100.
  const Case cases[] = {
      {{"com.game.gems100:tok1", "com.game.gems100:tok2"}, "tok1"},
      {{"com.game.gems100:a:b", "com.game.gems100:tok2"}, "tok2"},
      {{"com.game.gems1000:tok3", "com.game.gems:tok4"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OrvantaIAPManager::GetEventIdFromProductId("com.game.gems100", c.tokens), c.expected);

  // A product without a token is reported, and the missing token too.
  Remote::gameSettings.adjust_iap_tokens = {"other:tok9"};
  // The purchase still goes out with an empty event_token, next to an error event, but no revenue
  // event is recorded.
  Report(Purchase("sim-3"));
  EXPECT_EQ(Contexts("iap"), std::vector<std::string>{Record("sim-3", false, "")});
  EXPECT_EQ(Contexts("error_adjust_token"), std::vector<std::string>{""});
  EXPECT_TRUE(Attribution::events().empty());
}

TEST_F(PurchaseReport, APlacementNamesTheProductAfterIt) {
  Report(Purchase("sim-1"), "shop_window");
  Report(Purchase("sim-2"));
  const auto events = PublisherPlugin::EventsNamed("iap");
  ASSERT_EQ(events.size(), 2u);
  // The product id is joined to the placement with an underscore. Without a placement the field
  // stays empty and the product is not used in its place.
  EXPECT_NE(events[0].json.find(R"("placement":"shop_window_gems100")"), std::string::npos) << events[0].json;
  EXPECT_NE(events[1].json.find(R"("placement":"")"), std::string::npos) << events[1].json;
}

TEST_F(PurchaseReport, IdsAreMatchedWholeAndTheListKeepsItsForm) {
  // Ids are joined by a colon with a space on each side, and new ones go at the end.
  store->SetString(OrvantaIAPManager::kTransactionsKey, "sim-12 : restore-3");
  Report(Purchase("sim-1"));
  EXPECT_EQ(Contexts("iap"), std::vector<std::string>{Record("sim-1", false)}) << "sim-1 is not sim-12";
  EXPECT_EQ(store->GetString(OrvantaIAPManager::kTransactionsKey), "sim-12 : restore-3 : sim-1");
  for (const char* id : {"sim-12", "restore-3", "sim-1"}) EXPECT_FALSE(OrvantaIAPManager::NewIAPTransaction(id)) << id;
  // "3" is the tail of restore-3 and yet counts as new. The call also appends the id it accepts,
  // while the three refused ids above left the list as it was.
  EXPECT_TRUE(OrvantaIAPManager::NewIAPTransaction("3"));
  EXPECT_EQ(store->GetString(OrvantaIAPManager::kTransactionsKey), "sim-12 : restore-3 : sim-1 : 3");
}

TEST_F(PurchaseReport, AListThatCannotBeStoredIsReportedAndThePurchaseStillCounts) {
  Engine::PlayerPrefs::SetCurrent(std::make_shared<FailingStore>());
  Report(Purchase("sim-1"));
  EXPECT_EQ(Contexts("iap").size(), 1u);
  EXPECT_EQ(Contexts("iap_save_error").size(), 1u);
  EXPECT_EQ(Attribution::events().size(), 1u);
  // The current store is shared by the whole process, so the fixture's own is put back. A failed
  // EXPECT above does not skip this line.
  Engine::PlayerPrefs::SetCurrent(store);
}

TEST_F(PurchaseReport, ARestoredPurchaseNamesItsOriginalTransaction) {
  StorePurchase p = Purchase("restore-4");
  p.originalTransactionId = "sim-2";
  Report(p);
  const std::string record = Record("restore-4", false);
  // The closing brace is cut off and the extra field added before a new one. The id is new, so
  // this is an iap event although it names an original transaction.
  EXPECT_EQ(Contexts("iap"),
            std::vector<std::string>{record.substr(0, record.size() - 1) + R"(,"original_transaction_id":"sim-2"})"});
}

TEST_F(PurchaseReport, APurchaseHandedOverBeforeTheSdkIsReadyWaitsForIt) {
  Restart();
  Orvanta::Init();
  Orvanta::SendIAP(Purchase("sim-9"), true);
  // One frame is not enough to finish start-up, so the purchase must still be waiting.
  Step();
  EXPECT_TRUE(Contexts("iap").empty());
  ASSERT_TRUE(RunUntil([] { return Orvanta::initialized(); }, 10.0));
  Step(2);
  EXPECT_EQ(Contexts("iap").size(), 1u);
}

}  // namespace SdkCore
