/*
 * Runs the idle income of completed businesses. OnServiceCreated leaves early when the remote
 * settings disable the feature; otherwise it loads the save and calls Initialize, at once if a
 * business is already completed, or else on the first change of that collection. Initialize fills
 * in missing records, hands them to the calculator and subscribes to the window's requests.
 * Requests and calculator events then work on the same saveData records: the collect and upgrade
 * handlers check a request, the Approve methods move currency and change the record, and Save
 * writes the whole set.
 */
#include "game/Core/Income/BusinessIncomeService.h"

#include <cmath>

#include "engine/data/PreferenceStore.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Core::Income {

using ::Core::Businesses::BusinessData;
using ::Core::UI::Providers::BusinessIncomeUIProvider;
using ::Infrastructure::Services::Service;

BusinessIncomeService::~BusinessIncomeService() {
  *alive = false;
  OnServiceDestroyed();
}

void BusinessIncomeService::OnServiceCreated() {
  remoteData.SetJson(RemoteGameConfig::TextOf(Orvanta::remoteConfig().BusinessesIncomeData), remoteData);
  if (!remoteData.isEnabled) return;
  if (!allBusinessesData) {
    if (auto* all = Service::Find<::Core::Businesses::AllBusinessesData>()) allBusinessesData = Engine::Ptr<::Core::Businesses::AllBusinessesData>(all);
  }
  globalData = Engine::Ptr<::Infrastructure::Services::GlobalData>(Service::Find<::Infrastructure::Services::GlobalData>());
  currencyDataStore = Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
  iAPProvider = Service::Find<::Core::IAP::IAPProvider>();
  if (Engine::PlayerPrefs::HasKey(uniqueID))
    saveData = ::Core::Infrastructure::Saves::SaveLoadSystem::Load<SaveData>(uniqueID);
  if (!globalData) return;
  auto& completed = globalData->saveData->completedBusinesses;
  // This path counts the offline time. The one through the first completion passes false, as no
  // business was there to earn while the game was closed.
  if (completed.Count() > 0) {
    Initialize(true);
    return;
  }
  auto life = alive;
  // The flag is held by a shared copy, so a late event can still read it after the service is
  // gone.
  completedChange = completed.OnCollectionChanged.Add([this, life](std::vector<LocationKey>&) {
    if (*life) CompletedBusinesses_OnChanged();
  });
}

void BusinessIncomeService::CompletedBusinesses_OnChanged() {
  // The first change ends the wait. Which business changed does not matter here, as the calculator
  // tests completion itself on each pass.
  if (globalData) globalData->saveData->completedBusinesses.OnCollectionChanged.Remove(completedChange);
  completedChange = 0;
  Initialize(false);
}

void BusinessIncomeService::Initialize(bool atStartUp) {
  // Takes effect once. Without the business list the flag stays clear, so a later call may still
  // succeed.
  if (isInitialized || !allBusinessesData) return;
  isInitialized = true;
  // A business new to the list gets a level 1 record with no income; existing records keep their
  // progress, and those of businesses no longer listed stay in the save.
  for (const auto& business : allBusinessesData->businesses) {
    if (!business) continue;
    bool has = false;
    for (const auto& r : saveData.progressData) has = has || r.locationKey == business->locationKey;
    if (has) continue;
    BusinessIncomeProgressData fresh;
    fresh.locationKey = business->locationKey;
    saveData.progressData.push_back(fresh);
  }
  Save();
  // The calculator keeps pointers into progressData, so the missing records must be added before
  // this, and the vector must not grow or be replaced while the calculator lives.
  incomeCalculator = std::make_unique<BusinessIncomeCalculator>(allBusinessesData->businesses, saveData.progressData,
                                                                incomeCalculateDelayInSeconds);
  incomeCalculator->OnIncomeValueChanged.Add([this] { Save(); });
  // Subscribed before the offline income is added, so a record that reaches its maximum through it
  // can collect by itself right away.
  incomeCalculator->OnIncomeReachedMaxValue.Add(
      [this](BusinessIncomeProgressData* record) { Calculator_OnIncomeReachedMaxValue(record); });
  if (atStartUp && ::Infrastructure::Services::InternetStatus::IsConnected()) incomeCalculator->CalculateOfflineIncome();
  incomeCalculator->StartCalculateRuntime();
  BusinessIncomeUIProvider::ShowRequest.Add(this, &BusinessIncomeService::OnShowRequest);
  BusinessIncomeUIProvider::IncomeCollectRequest.Add(this, &BusinessIncomeService::OnIncomeCollectRequest);
  BusinessIncomeUIProvider::BusinessUpgradeRequest.Add(this, &BusinessIncomeService::OnBusinessUpgradeRequest);
  BusinessIncomeUIProvider::AutoCollectPurchaseRequest.Add(this, &BusinessIncomeService::OnAutoCollectPurchaseRequest);
  BusinessIncomeUIProvider::AutoCollectChangeRequest.Add(this, &BusinessIncomeService::OnAutoCollectChangeRequest);
  isSubscribed = true;
  BusinessIncomeUIProvider::InitializeButton();
}

void BusinessIncomeService::OnServiceDestroyed() {
  if (completedChange && globalData) globalData->saveData->completedBusinesses.OnCollectionChanged.Remove(completedChange);
  completedChange = 0;
  if (isSubscribed) {
    BusinessIncomeUIProvider::ShowRequest.RemoveAll(this);
    BusinessIncomeUIProvider::IncomeCollectRequest.RemoveAll(this);
    BusinessIncomeUIProvider::BusinessUpgradeRequest.RemoveAll(this);
    BusinessIncomeUIProvider::AutoCollectPurchaseRequest.RemoveAll(this);
    BusinessIncomeUIProvider::AutoCollectChangeRequest.RemoveAll(this);
    isSubscribed = false;
  }
  incomeCalculator.reset();
}

void BusinessIncomeService::Save() { ::Core::Infrastructure::Saves::SaveLoadSystem::Save(uniqueID, saveData); }

BusinessIncomeProgressData* BusinessIncomeService::GetProgressData(LocationKey key) {
  for (auto& r : saveData.progressData)
    if (r.locationKey == key) return &r;
  return nullptr;
}

std::vector<BusinessData*> BusinessIncomeService::BusinessesWithIncome() const {
  std::vector<BusinessData*> list;
  if (!allBusinessesData) return list;
  for (const auto& b : allBusinessesData->businesses)
    if (b && b->incomeData && !b->incomeData->data.empty()) list.push_back(b.get());
  return list;
}

uint64_t BusinessIncomeService::GetTotalIncomePerHour(const std::vector<BusinessData*>& businessesWithIncome) {
  uint64_t total = 0;
  for (BusinessData* b : businessesWithIncome) {
    // Locked businesses, and those without a record or a row, add nothing; before the calculator
    // exists the total is 0.
    if (!b || !incomeCalculator || !incomeCalculator->IsBusinessUnlocked(b->locationKey)) continue;
    auto* record = GetProgressData(b->locationKey);
    const auto* row = record ? BusinessIncomeCalculator::RowOf(*b, record->level) : nullptr;
    if (row) total += row->incomePerHour;
  }
  return total;
}

void BusinessIncomeService::OnShowRequest() {
  auto list = BusinessesWithIncome();
  // The total is taken first, because the next line moves the list away.
  const uint64_t total = GetTotalIncomePerHour(list);
  BusinessIncomeUIProvider::Initialize(std::move(list), total);
  BusinessIncomeUIProvider::Show();
}

void BusinessIncomeService::ApproveCollectRequest(BusinessIncomeProgressData& record, const std::function<void()>& callback) {
  // The whole part as a 64-bit amount: a long absence never wraps.
  const float whole = std::floor(record.incomeValue);
  // The constant is 2 to the power 64, the first float past the range of uint64_t. Casting it or
  // anything larger would be undefined, so the amount is held at the maximum.
  const uint64_t amount = whole >= 18446744073709551616.0f ? UINT64_MAX : static_cast<uint64_t>(whole);
  // Only the whole part is paid: 12.75 gives 12 and leaves 0.75 to build on. The record is lowered
  // before the currency is added and the callback runs, so both find the income already taken, and
  // the save comes last.
  record.SetIncomeValue(record.incomeValue - whole);
  if (currencyDataStore) currencyDataStore->Add(::Infrastructure::Currencies::CurrencyType::Bill, amount, kPlace);
  if (callback) callback();
  Save();
}

void BusinessIncomeService::OnIncomeCollectRequest(LocationKey key, std::function<void()> callback) {
  auto* record = GetProgressData(key);
  // Below 1 the whole part is 0, so there is nothing to pay and the callback does not run.
  if (!record || record->incomeValue < 1.0f) return;
  ApproveCollectRequest(*record, callback);
}

// Checks what ApproveUpgradeRequest relies on, since that method tests neither the store, the row
// nor the balance. A refused request returns without running the callback.
void BusinessIncomeService::OnBusinessUpgradeRequest(
    LocationKey key, std::function<void(const BusinessIncomeUpgradeData&, int)> callback) {
  auto* record = GetProgressData(key);
  BusinessData* business = allBusinessesData ? allBusinessesData->GetBusinessData(key) : nullptr;
  if (!record || !business || !currencyDataStore) return;
  const auto* row = BusinessIncomeCalculator::RowOf(*business, record->level);
  if (!row) return;
  const int rows = static_cast<int>(business->incomeData->data.size());
  // The last row has nothing above it.
  if (record->level >= rows) return;
  if (!currencyDataStore->HasValue(::Infrastructure::Currencies::CurrencyType::BlueMoney, row->upgradeCost)) return;
  ApproveUpgradeRequest(*record, *business, callback);
}

void BusinessIncomeService::ApproveUpgradeRequest(BusinessIncomeProgressData& record, BusinessData& business,
                                                  const std::function<void(const BusinessIncomeUpgradeData&, int)>& callback) {
  const auto* row = BusinessIncomeCalculator::RowOf(business, record.level);
  const int rows = static_cast<int>(business.incomeData->data.size());
  // The price stands in the row of the current level, so it is taken before the level rises: going
  // from level 2 to 3 costs the upgradeCost of row 2.
  currencyDataStore->Remove(::Infrastructure::Currencies::CurrencyType::BlueMoney, row->upgradeCost, kPlace);
  record.level += 1;
  Save();
  BusinessIncomeUIProvider::UpdateTotalIncome(GetTotalIncomePerHour(BusinessesWithIncome()));
  // The request handler kept the level below the row count, so the raised level still has a row to
  // dereference.
  if (callback) callback(*BusinessIncomeCalculator::RowOf(business, record.level), rows);
}

// Reports only how the purchase went and leaves the records alone; in this class the auto-collect
// flag is set by OnAutoCollectChangeRequest.
void BusinessIncomeService::OnAutoCollectPurchaseRequest(const ::Core::IAP::IAPProductData& product,
                                                         std::function<void(UICallback)> callback) {
  if (!iAPProvider) {
    if (callback) callback(UICallback::Failed);
    return;
  }
  iAPProvider->BuyProductById(product.id, [callback](bool ok) {
    if (callback) callback(ok ? UICallback::Success : UICallback::Failed);
  });
}

void BusinessIncomeService::OnAutoCollectChangeRequest(BusinessIncomeProgressData* record, bool enabled) {
  if (!record) return;
  record->isAutoCollectEnabled = enabled;
  Save();
}

// Takes the same path as a collect request, so the fraction stays and the record is saved. Without
// auto-collect the income remains in the record until the player asks for it.
void BusinessIncomeService::Calculator_OnIncomeReachedMaxValue(BusinessIncomeProgressData* record) {
  if (record && record->isAutoCollectEnabled) ApproveCollectRequest(*record, {});
}

}  // namespace Core::Income
