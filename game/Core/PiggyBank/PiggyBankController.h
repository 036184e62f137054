#pragma once
// The piggy bank service as its screens read it: whether a bank exists and is full, its money
// target, the money in it, its gem reward and the time left to buy it; the event of money coming
// in; buying a full bank through the store; and sending the store's price to the window.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::IAP {
class IAPProvider;
}

namespace Core::PiggyBank {

class PiggyBankController : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static constexpr const char* kPurchasePlace = "currency_income_in_app_purchase";

  struct LocalSaveData {
    int showedAnalyticsNumID = 1;
    int hidedAnalyticsNumID = 1;
    bool isShowFirstTime = false;
    bool isGenerated = false;
    uint64_t targetPiggyBankCapacity = 0;
    uint64_t generatedGemReward = 0;
    uint64_t currentPiggyBankCapacity = 0;
    int64_t closeTime = std::numeric_limits<int64_t>::max();
    int64_t nextShowTime = std::numeric_limits<int64_t>::max();
    ENGINE_JSON_FIELDS(LocalSaveData, showedAnalyticsNumID, hidedAnalyticsNumID, isShowFirstTime, isGenerated,
                       targetPiggyBankCapacity, generatedGemReward, currentPiggyBankCapacity, closeTime, nextShowTime)
  };

  std::string uniqueID = "PiggyBank";
  Engine::Ptr<::Core::IAP::IAPProductData> productData;
  LocalSaveData localSaveData;
  // The money that came in, before the cap at the target.
  Engine::Event<uint64_t> OnCollected;

  ~PiggyBankController() override;
  void OnServiceCreated() override;

  bool IsGenerated() const { return localSaveData.isGenerated; }
  bool IsCompleted() const {
    return localSaveData.isGenerated && localSaveData.currentPiggyBankCapacity >= localSaveData.targetPiggyBankCapacity;
  }
  uint64_t TargetPiggyBankCapacity() const { return localSaveData.targetPiggyBankCapacity; }
  uint64_t CurrentPiggyBankCapacity() const { return localSaveData.currentPiggyBankCapacity; }
  uint64_t GemReward() const { return localSaveData.generatedGemReward; }
  // From the game clock's now to the close time; 0 while none is set or no clock is there.
  float PiggyBankBuyLeftTime_seconds() const;

  // Buys the full bank: on success the callback runs first, then the money and gems are added
  // and the bank is over; a failure only stops listening.
  void PurchaseRequest(std::function<void()> callback);
  // The store price to the window, now or once the store is up.
  void UpdatePrice();

  void Save();
  void Load();

 private:
  void IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product);
  void IAPProvider_OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product);
  void OnPurchased();
  void StopListeningPurchase();
  void StopListeningInit();

  std::function<void()> productPurchasedCallback;
  Engine::Ptr<::Core::IAP::IAPProvider> iap_;
  Engine::SubscriptionId purchased_ = 0;
  Engine::SubscriptionId failed_ = 0;
  Engine::SubscriptionId initComplete_ = 0;
};

}  // namespace Core::PiggyBank
