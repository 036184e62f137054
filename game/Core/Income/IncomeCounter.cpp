/*
 * Measures how much BlueMoney was added and how many rewarded ads ended within time windows of
 * several lengths. The event handlers only raise two running totals; the routine started by
 * OnServiceCreated tests each window once per frame and, when one has ended, stores its result and
 * invokes the matching event. The getters read the result of the last ended window.
 */
#include "game/Core/Income/IncomeCounter.h"

#include "engine/core/World.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Income {

using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::Service;

namespace {
// The device's local time, as the windows are measured on it.
Engine::DateTime Now() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return Engine::DateTime(world ? world->clock().LocalNowTicks() : 0);
}

Engine::TimeSpan Seconds(float seconds) {
  // Multiplied as double, so 0.25 seconds becomes a quarter of TicksPerSecond and only the final
  // cast drops a fraction.
  return Engine::TimeSpan(static_cast<int64_t>(static_cast<double>(seconds) * static_cast<double>(Engine::TicksPerSecond)));
}
}  // namespace

bool IncomeCounter::CalculateValuePart::TryCalculate(uint64_t currentValue, Engine::DateTime now) {
  if (now < nextTimeToCalculate) return false;
  // The running total less its value at the window's start is what this window added: 150 now
  // against 100 then gives 50.
  lastCalculatedValue = currentValue - valueOnStartRecord;
  // The average is taken before the count is raised, as the bots expect.
  if (calculatedCount != 0) avarageCalculatedValue = currentValue / calculatedCount;
  valueOnStartRecord = currentValue;
  // The next window is measured from now and not from the planned end, so a late frame shifts the
  // later windows, and a long stall yields one result instead of several.
  nextTimeToCalculate = now + Seconds(timeInSeconds);
  calculatedCount += 1;
  return true;
}

IncomeCounter::~IncomeCounter() {
  *alive_ = false;
  Unsubscribe();
}

void IncomeCounter::Unsubscribe() {
  // The store may be gone or replaced by now, so it is touched only if the services still hold the
  // same one; the test compares the pointer without following it.
  if (currencyDataStore && Service::Has<::Infrastructure::Currencies::CurrencyDataStore>() &&
      Service::Get<::Infrastructure::Currencies::CurrencyDataStore>() == currencyDataStore)
    currencyDataStore->OnCurrencyValueAdded.Remove(added_);
  if (rewarded_) ::Infrastructure::Services::AdsProvider::OnRewardedEnd.Remove(rewarded_);
  added_ = rewarded_ = 0;
  if (routine_.valid()) Engine::StopRoutine(routine_);
}

void IncomeCounter::OnServiceCreated() {
  // Without this a repeated call would leave the old handlers subscribed, and each amount would
  // count twice.
  Unsubscribe();
  timeTypeValues = {{TimeType::QuarterSecond, quarterSecondValue},
                    {TimeType::HalfSecond, halfSecondValue},
                    {TimeType::OneSecond, secondValue},
                    {TimeType::OneMinute, minuteValue},
                    {TimeType::FiveMinute, fiveMinuteValue}};
  allCollectedMoney = allShowedRV = 0;
  incomeToCalculate.clear();
  rvToCalculate.clear();
  const Engine::DateTime now = Now();
  for (const auto& [type, length] : timeTypeValues) {
    CalculateValuePart part;
    part.timeInSeconds = length;
    part.nextTimeToCalculate = now + Seconds(length);
    incomeToCalculate[type] = part;
    rvToCalculate[type] = part;
  }
  currencyDataStore = Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
  auto life = alive_;
  if (currencyDataStore)
    added_ = currencyDataStore->OnCurrencyValueAdded.Add([this, life](CurrencyType type, uint64_t amount, const std::string&) {
      if (*life && type == CurrencyType::BlueMoney) allCollectedMoney += amount;
    });
  rewarded_ = ::Infrastructure::Services::AdsProvider::OnRewardedEnd.Add([this, life] {
    if (*life) allShowedRV += 1;
  });
  routine_ = ::Core::Infrastructure::CoroutineRunner::StartRoutine(Measure());
}

Engine::Routine IncomeCounter::Measure() {
  for (;;) {
    // One reading of the clock serves the whole frame, so the money and ads windows of a type end
    // together.
    const Engine::DateTime now = Now();
    for (auto& [type, part] : incomeToCalculate)
      if (part.TryCalculate(allCollectedMoney, now)) OnIncomeCalculated.Invoke(type, part);
    for (auto& [type, part] : rvToCalculate)
      if (part.TryCalculate(allShowedRV, now)) OnRVCalculated.Invoke(type, part);
    co_await Engine::NextFrame{};
  }
}

float IncomeCounter::GetTimeTypeValue(TimeType timeType) const {
  auto it = timeTypeValues.find(timeType);
  return it == timeTypeValues.end() ? 0.0f : it->second;
}

namespace {
// Serves all four getters: the map chooses money or ads, the functor chooses the last value or the
// average.
template <class M, class F>
uint64_t Read(const M& parts, IncomeCounter::TimeType type, F field) {
  auto it = parts.find(type);
  return it == parts.end() ? 0 : field(it->second);
}
}  // namespace

uint64_t IncomeCounter::GetAllIncomePerLastTime(TimeType t) const {
  return Read(incomeToCalculate, t, [](const CalculateValuePart& p) { return p.lastCalculatedValue; });
}
uint64_t IncomeCounter::GetAvarageIncomeLastTime(TimeType t) const {
  return Read(incomeToCalculate, t, [](const CalculateValuePart& p) { return p.avarageCalculatedValue; });
}
uint64_t IncomeCounter::GetAllRVPerLastTime(TimeType t) const {
  return Read(rvToCalculate, t, [](const CalculateValuePart& p) { return p.lastCalculatedValue; });
}
uint64_t IncomeCounter::GetAvarageRVLastTime(TimeType t) const {
  return Read(rvToCalculate, t, [](const CalculateValuePart& p) { return p.avarageCalculatedValue; });
}

}  // namespace Core::Income
