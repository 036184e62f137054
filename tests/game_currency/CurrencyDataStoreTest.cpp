#include <gtest/gtest.h>

#include <limits>

#include "game/Infrastructure/Currency/AllCurrenciesData.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "sdk/OrvantaConfig.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure::Currencies;

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
const std::string kLoot = OrvantaConfig::CURRENCY_INCOME_LOOT;
const std::string kSpend = OrvantaConfig::CURRENCY_OUTCOME_SPEND_AREA;
const std::string kOverspend =
    "<color=red>Something went wrong. You try to spend more money than you have from place: currency_outcome_spend_area..</color>";

class CurrencyDataStoreTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Start();
  }
  void Start() {
    currency = std::make_unique<CurrencyDataStore>();
    currency->OnServiceCreated();
    auto record = [this](const char* name) {
      return [this, name](CurrencyType t, uint64_t v, const std::string& p) {
        events.push_back(std::string(name) + " " + std::to_string(static_cast<int>(t)) + " " + std::to_string(v) + " " + p);
      };
    };
    currency->OnCurrencyValueChanged.Add(record("changed"));
    currency->OnCurrencyValueAdded.Add(record("added"));
    currency->OnCurrencyValueRemoved.Add(record("removed"));
  }
  std::string Stored() const { return store->GetString(CurrencyDataStore::UniqueID); }

  std::unique_ptr<CurrencyDataStore> currency;
  std::vector<std::string> events;
};

TEST_F(CurrencyDataStoreTest, NewGameStartsWith200MainMoneyOnly) {
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), 200u);
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 0u);
  EXPECT_FALSE(currency->HasValue(CurrencyType::Gem, 0));
  EXPECT_TRUE(currency->HasValue(CurrencyType::BlueMoney, 200));
  EXPECT_FALSE(currency->HasValue(CurrencyType::BlueMoney, 201));
  EXPECT_FALSE(store->HasKey("currency_data"));  // nothing saved until a change
}

TEST_F(CurrencyDataStoreTest, AddSavesThenRaisesChangedThenAdded) {
  currency->OnCurrencyValueChanged.Add([&](CurrencyType, uint64_t, const std::string&) {
    events.push_back("saved before changed: " + std::to_string(Stored().find("\"value\":5200") != std::string::npos));
  });
  currency->Add(CurrencyType::BlueMoney, 5000, kLoot);
  EXPECT_EQ(events, (std::vector<std::string>{"changed 1 5200 currency_income_loot", "saved before changed: 1",
                                               "added 1 5000 currency_income_loot"}));
  EXPECT_EQ(Stored(), R"({"resources":[{"type":1,"value":5200}],"currencyAnalyticsData":[)"
                      R"({"place":"currency_income_loot","operation":1,"currency":{"type":1,"value":5000}}]})");
}

TEST_F(CurrencyDataStoreTest, RunningTotalsPerSourceCurrencyAndDirection) {
  currency->Add(CurrencyType::Gem, 3, kLoot);
  currency->Add(CurrencyType::Gem, 4, kLoot);
  currency->Remove(CurrencyType::Gem, 2, kLoot);
  currency->Add(CurrencyType::BlueMoney, 0, kLoot);
  EXPECT_EQ(Stored(), R"({"resources":[{"type":1,"value":200},{"type":50,"value":5}],"currencyAnalyticsData":[)"
                      R"({"place":"currency_income_loot","operation":1,"currency":{"type":50,"value":7}},)"
                      R"({"place":"currency_income_loot","operation":2,"currency":{"type":50,"value":2}},)"
                      R"({"place":"currency_income_loot","operation":1,"currency":{"type":1,"value":0}}]})");
  // Adding 0 still announces both events.
  EXPECT_EQ(events.back(), "added 1 0 currency_income_loot");
  EXPECT_EQ(events[events.size() - 2], "changed 1 200 currency_income_loot");
}

TEST_F(CurrencyDataStoreTest, AdditionPastTheMaximumIsDroppedSilently) {
  currency->SetValue(CurrencyType::Bill, kMax - 10);
  events.clear();
  const std::string before = Stored();
  currency->Add(CurrencyType::Bill, 11, kLoot);
  EXPECT_EQ(currency->GetValue(CurrencyType::Bill), kMax - 10);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(log.entries().size(), 0u);
  currency->Add(CurrencyType::Bill, 10, kLoot);
  EXPECT_EQ(currency->GetValue(CurrencyType::Bill), kMax);
}

TEST_F(CurrencyDataStoreTest, RemovingWithoutAnEntryOnlyLogs) {
  currency->Remove(CurrencyType::Gem, 5, kSpend);
  EXPECT_EQ(log.entries().size(), 1u);
  EXPECT_TRUE(log.Contains(kOverspend));
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(store->HasKey("currency_data"));
}

TEST_F(CurrencyDataStoreTest, RemovingMoreThanTheBalanceTakesItAll) {
  currency->SetValue(CurrencyType::BlueMoney, 30);
  events.clear();
  currency->Remove(CurrencyType::BlueMoney, 50, kSpend);
  EXPECT_EQ(log.entries().size(), 1u);
  EXPECT_TRUE(log.Contains(kOverspend));
  EXPECT_EQ(events, (std::vector<std::string>{"changed 1 0 currency_outcome_spend_area",
                                               "removed 1 30 currency_outcome_spend_area"}));
  EXPECT_FALSE(currency->HasValue(CurrencyType::BlueMoney, 0));
  EXPECT_FALSE(currency->Data().ContainsKey(CurrencyType::BlueMoney));
  // The save came before the entry went.
  EXPECT_EQ(Stored(), R"({"resources":[{"type":1,"value":0}],"currencyAnalyticsData":[)"
                      R"({"place":"currency_outcome_spend_area","operation":2,"currency":{"type":1,"value":30}}]})");
}

// A handler of the removal that pays money back keeps it: the emptied entry goes only if it is
// still 0 once the handlers have run.
TEST_F(CurrencyDataStoreTest, AnEntryRefilledByARemovalHandlerStays) {
  currency->SetValue(CurrencyType::Gem, 5);
  bool refunded = false;
  currency->OnCurrencyValueRemoved.Add([&](CurrencyType type, uint64_t, const std::string&) {
    if (refunded) return;
    refunded = true;
    currency->Add(type, 3, kLoot);
  });
  currency->Remove(CurrencyType::Gem, 5, kSpend);
  EXPECT_TRUE(currency->Data().ContainsKey(CurrencyType::Gem));
  EXPECT_TRUE(currency->HasValue(CurrencyType::Gem, 3));
  EXPECT_NE(Stored().find(R"({"type":50,"value":3})"), std::string::npos) << "the refund is saved";
}

TEST_F(CurrencyDataStoreTest, SetValueRaisesOnlyChangedWithTheEditorTag) {
  currency->SetValue(CurrencyType::Energy, 12);
  EXPECT_EQ(events, (std::vector<std::string>{"changed 150 12 currency_income_editor"}));
  EXPECT_EQ(Stored(), R"({"resources":[{"type":1,"value":200},{"type":150,"value":12}],"currencyAnalyticsData":[]})");
}

TEST_F(CurrencyDataStoreTest, BalancesSurviveARestart) {
  currency->Add(CurrencyType::Gem, 40, kLoot);
  currency->Remove(CurrencyType::BlueMoney, 150, kSpend);
  NewWorld();
  Start();
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), 50u);
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 40u);
  EXPECT_EQ(currency->saveData.currencyAnalyticsData.size(), 2u);
}

struct CorruptCase {
  const char* name;
  const char* stored;
  uint64_t blueMoney;
  uint64_t gem;
};

class CorruptCurrencyTest : public CurrencyDataStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptCurrencyTest, GivesDefaultsAndALogLine) {
  store->SetString("currency_data", GetParam().stored);
  log.Clear();
  Start();
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), GetParam().blueMoney);
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), GetParam().gem);
  EXPECT_GE(log.entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptCurrencyTest,
    ::testing::Values(CorruptCase{"NotJson", "{\"resources\":[", 200, 0},
                      CorruptCase{"NotAnObject", "[1,2]", 200, 0},
                      CorruptCase{"ResourcesNotAList", R"({"resources":7})", 200, 0},
                      CorruptCase{"NegativeAmount", R"({"resources":[{"type":50,"value":-5}]})", 0, 0},
                      CorruptCase{"ListedTwice", R"({"resources":[{"type":50,"value":5},{"type":50,"value":9}]})", 0, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrencyDataStoreTest, ACurrencyListedTwiceNamesTheKeyAndTheAmountUsed) {
  store->SetString("currency_data", R"({"resources":[{"type":50,"value":5},{"type":50,"value":9}]})");
  log.Clear();
  Start();
  EXPECT_TRUE(log.Contains(
      Engine::LogLevel::Warning,
      R"(Saved "currency_data" lists currency 50 twice; the first amount, 5, is used and the later 9 is ignored.)"));
}

TEST_F(CurrencyDataStoreTest, CurrencyRecordForms) {
  EXPECT_EQ(Engine::RecordJson::ToJson(Currency{CurrencyType::BlueMoney, 200}), R"({"type":1,"value":200})");
  EXPECT_EQ((Currency{CurrencyType::Gem, 5}).CompareTo({CurrencyType::BlueMoney, 9}), -1);
  EXPECT_EQ((Currency{CurrencyType::Gem, 9}).CompareTo({CurrencyType::BlueMoney, 9}), 0);
  EXPECT_FALSE((Currency{CurrencyType::Gem, 9}) == (Currency{CurrencyType::BlueMoney, 9}));
  AllCurrenciesData icons;
  icons.currenciesData = {{CurrencyType::Gem, nullptr}};
  icons.OnServiceCreated();
  EXPECT_EQ(icons.GetCurrencyDataByType(CurrencyType::Gem).type, CurrencyType::Gem);
}

}  // namespace
