/*
 * Holds the idle-income state in a data asset that also acts as a service. saveData owns the
 * records, the calculator points into them, and the window's requests arrive at the private
 * handlers. OnServiceCreated must run first, as it finds the stores and data the handlers need;
 * OnServiceDestroyed ends the subscriptions and drops the calculator.
 */
#pragma once
// Idle income of completed businesses: one saved record per business, accrual every few seconds and
// for the offline time at start, and the answers to the business-income window's requests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/Income/BusinessIncomeCalculator.h"
#include "game/Core/Income/BusinessIncomeProgressData.h"
#include "game/Core/UI/UICallback.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class GlobalData;
}
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Core::IAP {
class IAPProvider;
}

namespace Core::Income {

class BusinessIncomeService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static inline const char* const kPlace = "businesses_income";

  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    // Off unless the remote settings turn it on; while off, OnServiceCreated stops before it loads
    // or subscribes to anything.
    bool isEnabled = false;
    ENGINE_JSON_FIELDS(RemoteData, isEnabled)
  };
  struct SaveData {
    // Completed before the calculator is built and not resized afterwards, since the calculator
    // keeps pointers to the elements.
    std::vector<BusinessIncomeProgressData> progressData;
    ENGINE_JSON_FIELDS(SaveData, progressData)
  };

  // Also the key of the save, so changing it leaves earlier progress unread.
  std::string uniqueID = "business_income_service";
  RemoteData remoteData;
  Engine::Ptr<::Core::Businesses::AllBusinessesData> allBusinessesData;
  float incomeCalculateDelayInSeconds = 10.0f;
  SaveData saveData;
  std::unique_ptr<BusinessIncomeCalculator> incomeCalculator;
  // Weak: the service may outlive the global data when the run's assets go.
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  ::Core::IAP::IAPProvider* iAPProvider = nullptr;
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;

  ~BusinessIncomeService() override;
  void OnServiceCreated() override;
  void OnServiceDestroyed();

  // Points into saveData, so the result holds only while the vector keeps its elements in place;
  // null for a key without a record.
  BusinessIncomeProgressData* GetProgressData(LocationKey key);
  uint64_t GetTotalIncomePerHour(const std::vector<::Core::Businesses::BusinessData*>& businessesWithIncome);
  void Save();

 private:
  // With atStartUp false the offline income is left out. After one successful run further calls do
  // nothing.
  void Initialize(bool atStartUp);
  std::vector<::Core::Businesses::BusinessData*> BusinessesWithIncome() const;
  void ApproveCollectRequest(BusinessIncomeProgressData& record, const std::function<void()>& callback);
  void OnShowRequest();
  void OnIncomeCollectRequest(LocationKey key, std::function<void()> callback);
  void OnBusinessUpgradeRequest(LocationKey key, std::function<void(const BusinessIncomeUpgradeData&, int)> callback);
  // Expects a currency store, a level below the row count and enough currency, all checked by
  // OnBusinessUpgradeRequest.
  void ApproveUpgradeRequest(BusinessIncomeProgressData& record, ::Core::Businesses::BusinessData& business,
                             const std::function<void(const BusinessIncomeUpgradeData&, int)>& callback);
  void OnAutoCollectPurchaseRequest(const ::Core::IAP::IAPProductData& product, std::function<void(UICallback)> callback);
  void OnAutoCollectChangeRequest(BusinessIncomeProgressData* record, bool enabled);
  void Calculator_OnIncomeReachedMaxValue(BusinessIncomeProgressData* record);
  void CompletedBusinesses_OnChanged();

  bool isInitialized = false;
  bool isSubscribed = false;
  // Non-zero only while the service waits for the first completed business.
  Engine::SubscriptionId completedChange = 0;
  // Cleared in the destructor; the completion handler holds a copy and reads it before touching
  // the service.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Core::Income
