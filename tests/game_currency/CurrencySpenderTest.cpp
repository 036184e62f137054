#include <gtest/gtest.h>

#include <numeric>

#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Currency/CurrencySpender.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure::Currencies;
using End = CurrencySpender::SpendEndStates;

namespace {

class CurrencySpenderTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    currency.OnServiceCreated();
    spender.currencyData = &currency;
    spender.moveResourcePresets = {CurrencySpender::MovePreset{}};
  }
  Engine::RoutineHandle Spend(CurrencySpender::SpendItems items, float multiplier = 1.0f) {
    return spender.Spend(
        items, [this](CurrencyType t, uint64_t v) { payments.emplace_back(t, v); },
        [this](End e) { ends.push_back(e); }, multiplier);
  }
  static CurrencySpender::SpendItems Items(std::initializer_list<std::pair<CurrencyType, uint64_t>> list) {
    CurrencySpender::SpendItems items;
    for (auto [t, v] : list) items.Add(t, v);
    return items;
  }
  uint64_t Paid() const {
    uint64_t sum = 0;
    for (auto& p : payments) sum += p.second;
    return sum;
  }

  CurrencyDataStore currency;
  CurrencySpender spender;
  std::vector<std::pair<CurrencyType, uint64_t>> payments;
  std::vector<End> ends;
};

TEST_F(CurrencySpenderTest, SmallAmountIsPaidToTheLastUnit) {
  currency.SetValue(CurrencyType::BlueMoney, 100);
  Spend(Items({{CurrencyType::BlueMoney, 5}}));
  ASSERT_EQ(payments.size(), 1u);  // the first payment runs inside Spend
  EXPECT_EQ(payments[0].second, 1u);
  RunUntil([&] { return !ends.empty(); }, 5.0);
  EXPECT_EQ(Paid(), 5u);
  EXPECT_EQ(ends, std::vector<End>{End::SpendedAllValue});
  EXPECT_EQ(currency.GetValue(CurrencyType::BlueMoney), 95u);
  EXPECT_NE(store->GetString("currency_data").find("\"place\":\"currency_outcome_spend_area\",\"operation\":2"),
            std::string::npos);
}

TEST_F(CurrencySpenderTest, BalanceRunningOutEndsOnceWithWhatWasPaid) {
  currency.SetValue(CurrencyType::BlueMoney, 300);
  Spend(Items({{CurrencyType::BlueMoney, 1000}}));
  RunUntil([&] { return !ends.empty(); }, 10.0);
  Advance(1.0);
  EXPECT_EQ(ends, std::vector<End>{End::SpendValueEnd});
  EXPECT_EQ(Paid(), 300u);
  EXPECT_FALSE(currency.Data().ContainsKey(CurrencyType::BlueMoney));
}

TEST_F(CurrencySpenderTest, NoBalanceReportsInsideTheCall) {
  const std::string before = store->GetString("currency_data");
  bool reportedBeforeReturn = false;
  spender.Spend(Items({{CurrencyType::Gem, 10}}), {}, [&](End e) {
    ends.push_back(e);
    reportedBeforeReturn = true;
  });
  EXPECT_TRUE(reportedBeforeReturn);
  Advance(1.0);
  EXPECT_EQ(ends, std::vector<End>{End::NoValueToSpend});
  EXPECT_EQ(store->GetString("currency_data"), before);
}

TEST_F(CurrencySpenderTest, CurrenciesArePaidInTheOrderGiven) {
  currency.SetValue(CurrencyType::Gem, 50);
  Spend(Items({{CurrencyType::Gem, 3}, {CurrencyType::BlueMoney, 2}}));
  RunUntil([&] { return !ends.empty(); }, 5.0);
  ASSERT_FALSE(payments.empty());
  EXPECT_EQ(payments.front().first, CurrencyType::Gem);
  EXPECT_EQ(payments.back().first, CurrencyType::BlueMoney);
  EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 47u);
  EXPECT_EQ(currency.GetValue(CurrencyType::BlueMoney), 198u);
  EXPECT_EQ(ends, std::vector<End>{End::SpendedAllValue});
}

TEST_F(CurrencySpenderTest, MultiplierShortensTheAcceleration) {
  // With the default linear curves the payment size reaches 3000 after 3 s, or 1.5 s at double speed.
  for (float multiplier : {1.0f, 2.0f}) {
    payments.clear();
    currency.SetValue(CurrencyType::Bill, 1'000'000'000);
    auto handle = Spend(Items({{CurrencyType::Bill, 1'000'000'000}}), multiplier);
    Advance(1.6);
    ASSERT_FALSE(payments.empty());
    const uint64_t last = payments.back().second;
    if (multiplier == 2.0f) {
      EXPECT_EQ(last, 3000u);
    } else {
      EXPECT_GT(last, 1000u);
      EXPECT_LT(last, 2000u);
    }
    Core::Infrastructure::CoroutineRunner::StopRoutine(handle);
  }
}

TEST_F(CurrencySpenderTest, PresetIsChosenByTheLargestAmount) {
  spender.moveResourcePresets.clear();
  for (uint64_t min : {0ull, 1000ull, 100000ull}) {
    CurrencySpender::MovePreset p;
    p.minCountToUsePreset = min;
    p.moveItemMaxPerTick = min + 7;  // tells the presets apart
    spender.moveResourcePresets.push_back(p);
  }
  struct Case {
    uint64_t amount, preset;
  };
  for (auto c : {Case{500, 0}, Case{1000, 0}, Case{5000, 1000}, Case{200000, 100000}, Case{100000, 1000}}) {
    EXPECT_EQ(spender.ChoosePreset(c.amount).minCountToUsePreset, c.preset) << c.amount;
  }
  spender.moveResourcePresets.resize(1);
  EXPECT_EQ(spender.ChoosePreset(5).moveItemMaxPerTick, 7u);
}

TEST_F(CurrencySpenderTest, StoppingEndsWithoutFurtherReports) {
  currency.SetValue(CurrencyType::BlueMoney, 100000);
  auto handle = Spend(Items({{CurrencyType::BlueMoney, 100000}}));
  Advance(0.35);
  const size_t paidSoFar = payments.size();
  EXPECT_GE(paidSoFar, 2u);
  Core::Infrastructure::CoroutineRunner::StopRoutine(handle);
  Advance(5.0);
  EXPECT_EQ(payments.size(), paidSoFar);
  EXPECT_TRUE(ends.empty());
}

TEST_F(CurrencySpenderTest, StoppingFromThePaymentCallbackIsSafe) {
  currency.SetValue(CurrencyType::BlueMoney, 100);
  Engine::RoutineHandle handle;
  handle = spender.Spend(Items({{CurrencyType::BlueMoney, 50}}), [&](CurrencyType t, uint64_t v) {
    payments.emplace_back(t, v);
    if (payments.size() == 2) Core::Infrastructure::CoroutineRunner::StopRoutine(handle);
  }, [&](End e) { ends.push_back(e); });
  Advance(3.0);
  EXPECT_EQ(payments.size(), 2u);
  EXPECT_TRUE(ends.empty());
}

}  // namespace
