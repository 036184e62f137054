/*
 * Turns elapsed minutes into idle income on the caller's records, for the offline time in one go
 * and then tick by tick from a routine. Both paths meet in CalculateIncomeValuePerMinutes, which
 * picks the table row, writes the new value to the record and reports a value that has reached the
 * row's maximum. The records stay the caller's; the calculator reaches them through pointers found
 * by location key.
 */
#include "game/Core/Income/BusinessIncomeCalculator.h"

#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::Income {

using ::Infrastructure::Services::Service;

BusinessIncomeCalculator::BusinessIncomeCalculator(std::vector<Engine::Ptr<::Core::Businesses::BusinessData>> businesses,
                                                   std::vector<BusinessIncomeProgressData>& records, float delay)
    : calculateDelayInSeconds(delay), businessesData(std::move(businesses)) {
  // Keeps pointers into the caller's vector, so that vector must not grow or be replaced while the
  // calculator lives. For a repeated key the last record wins.
  for (auto& record : records) progressDataByKey[record.locationKey] = &record;
  if (Service::Has<::Infrastructure::Services::GlobalData>()) globalData = Service::Get<::Infrastructure::Services::GlobalData>();
  if (Service::Has<::Infrastructure::Services::UserTimeTracker>())
    userTimeTracker = Service::Get<::Infrastructure::Services::UserTimeTracker>();
}

BusinessIncomeCalculator::~BusinessIncomeCalculator() {
  *alive = false;
  StopCalculateRuntime();
}

const BusinessIncomeUpgradeData* BusinessIncomeCalculator::RowOf(const ::Core::Businesses::BusinessData& business, int level) {
  if (!business.incomeData || business.incomeData->data.empty()) return nullptr;
  const auto& rows = business.incomeData->data;
  if (level > static_cast<int>(rows.size())) return &rows.back();
  // Level 0 or below reads row 1, so a table with rows yields a row for any level.
  return business.incomeData->GetIncomeLevelData(level < 1 ? 1 : level);
}

bool BusinessIncomeCalculator::IsBusinessUnlocked(LocationKey key) const {
  return globalData && globalData->saveData->completedBusinesses.Contains(key);
}

void BusinessIncomeCalculator::CalculateIncomeValuePerMinutes(const ::Core::Businesses::BusinessData& businessData,
                                                              float minutes) {
  auto it = progressDataByKey.find(businessData.locationKey);
  if (it == progressDataByKey.end()) return;
  BusinessIncomeProgressData& record = *it->second;
  const BusinessIncomeUpgradeData* row = RowOf(businessData, record.level);
  if (!row) return;
  // An hourly income of 360 over a tick of 10 seconds, a sixth of a minute, adds 1.
  const float v = record.incomeValue + GetIncomePerMinutes(row->incomePerHour, minutes);
  record.SetIncomeValue(v > 0.0f ? v : 0.0f);
  // Raised after the value is stored, so a handler that collects the record sees the new total and
  // its own change stands.
  if (v >= static_cast<float>(row->maxIncomeValue)) OnIncomeReachedMaxValue.Invoke(&record);
}

void BusinessIncomeCalculator::CalculateOfflineIncome() {
  if (!userTimeTracker) return;
  const float minutes = static_cast<float>(userTimeTracker->OfflineTime().TotalMinutes());
  if (!(minutes > 0.0f)) return;
  for (const auto& business : businessesData)
    if (business && IsBusinessUnlocked(business->locationKey)) CalculateIncomeValuePerMinutes(*business, minutes);
}

void BusinessIncomeCalculator::StartCalculateRuntime() {
  // Stops a running routine first, so a second call does not leave two of them paying the same
  // records.
  StopCalculateRuntime();
  calculateRoutine = ::Core::Infrastructure::CoroutineRunner::StartRoutine(CalculateIncomeRoutine(alive));
}

void BusinessIncomeCalculator::StopCalculateRuntime() {
  if (calculateRoutine.valid()) ::Core::Infrastructure::CoroutineRunner::StopRoutine(calculateRoutine);
  calculateRoutine = {};
}

Engine::Routine BusinessIncomeCalculator::CalculateIncomeRoutine(std::shared_ptr<bool> life) {
  co_await Engine::WaitForSeconds{calculateDelayInSeconds};
  bool changed = false;
  for (;;) {
    for (size_t i = 0; i < businessesData.size(); ++i) {
      if (!*life) co_return;
      const auto& business = businessesData[i];
      if (business && IsBusinessUnlocked(business->locationKey)) {
        CalculateIncomeValuePerMinutes(*business, GetMinutesOnTick());
        changed = true;
      }
      // A pass over eight businesses takes eight frames, and only then does the delay start.
      co_await Engine::NextFrame{};
    }
    if (!*life) co_return;
    // One event per pass rather than per business, so a listener that saves does so once.
    if (changed) {
      changed = false;
      OnIncomeValueChanged.Invoke();
    }
    co_await Engine::WaitForSeconds{calculateDelayInSeconds};
  }
}

}  // namespace Core::Income
