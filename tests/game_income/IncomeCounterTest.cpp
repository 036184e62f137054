#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/Core/Income/IncomeCounter.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Income::IncomeCounter;
using Infrastructure::Currencies::CurrencyType;
using TimeType = IncomeCounter::TimeType;

class IncomeCounterTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&currency);
    locator->Register(&counter);
  }
  void TearDown() override {
    locator.reset();
    WorldTest::TearDown();
  }
  Infrastructure::Currencies::CurrencyDataStore currency;
  IncomeCounter counter;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
};

TEST_F(IncomeCounterTest, MainMoneyIsCountedPerWindowAndTheAverageTakenBeforeTheCountIsRaised) {
  EXPECT_FLOAT_EQ(counter.GetTimeTypeValue(TimeType::FiveMinute), 60.0f) << "the bots read a one-minute window";
  std::vector<std::pair<TimeType, uint64_t>> closed;
  counter.OnIncomeCalculated.Add([&](TimeType type, const IncomeCounter::CalculateValuePart& part) {
    if (type == TimeType::OneSecond) closed.emplace_back(type, part.lastCalculatedValue);
  });
  currency.Add(CurrencyType::BlueMoney, 30, "test");
  currency.Add(CurrencyType::Gem, 500, "test");
  currency.Add(CurrencyType::Bill, 500, "test");
  currency.Add(CurrencyType::Energy, 500, "test");
  Advance(1.01);
  EXPECT_EQ(counter.GetAllIncomePerLastTime(TimeType::OneSecond), 30u) << "other currencies do not count";
  EXPECT_EQ(counter.GetAvarageIncomeLastTime(TimeType::OneSecond), 0u) << "the first closing leaves the average";
  currency.Add(CurrencyType::BlueMoney, 10, "test");
  Advance(1.1);
  EXPECT_EQ(counter.GetAllIncomePerLastTime(TimeType::OneSecond), 10u);
  EXPECT_EQ(counter.GetAvarageIncomeLastTime(TimeType::OneSecond), 40u) << "40 since start over a count of 1";
  EXPECT_EQ(closed.size(), 2u);
  Advance(60.0);
  EXPECT_EQ(counter.GetAllIncomePerLastTime(TimeType::FiveMinute), 40u) << "closes every 60 s, like OneMinute";
  EXPECT_EQ(counter.GetAllIncomePerLastTime(TimeType::OneMinute), 40u);
}

TEST_F(IncomeCounterTest, EndedRewardedAdvertsAreCountedAndALongFrameClosesAWindowOnce) {
  int quarterClosings = 0;
  counter.OnRVCalculated.Add([&](TimeType type, const IncomeCounter::CalculateValuePart&) {
    quarterClosings += type == TimeType::QuarterSecond;
  });
  Infrastructure::Services::AdsProvider::OnRewardedEnd.Invoke();
  Infrastructure::Services::AdsProvider::OnRewardedEnd.Invoke();
  world->SetFrameStep(1.0);
  Step(1);
  EXPECT_EQ(quarterClosings, 1) << "a frame of four windows closes one";
  EXPECT_EQ(counter.GetAllRVPerLastTime(TimeType::QuarterSecond), 2u);
}

}  // namespace
