#pragma once
// The piggy bank: once a chosen spend area is complete, a bank is generated with a money target
// taken from the next area's cost; every addition of main money fills it up to the target. A full
// bank can be bought from the store for a limited time (its money and a gem reward); after that
// time a new bank follows. Long waits run on the game clock, so they run on while the game is
// closed. The screens read its values and are driven through the piggy-bank window provider.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/TargetSpendArea.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Core::IAP {
class IAPProvider;
}
namespace Core::Characters::Player {
class Hero;
}
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Infrastructure::Services {
class GameFactory;
class GlobalData;
class UserTimeTracker;
}  // namespace Infrastructure::Services

namespace Core::PiggyBank {

class PiggyBankController : public ::Core::Businesses::TargetSpendAreaService {
 public:
  using CurrencyType = ::Infrastructure::Currencies::CurrencyType;
  static constexpr const char* kPurchasePlace = "currency_income_in_app_purchase";
  static constexpr int64_t kNoTime = std::numeric_limits<int64_t>::max();

  class RemoteData : public ::Core::Businesses::TargetSpendAreaRemoteData<RemoteData> {
   public:
    bool isEnabled = true;
    float timeToBuyAfterCollected_seconds = 1800.0f;
    float timeShowAfterEnd_seconds = 1800.0f;
    uint64_t gemReward = 100;
    float moneyTargetCoef = 30.0f;
    ENGINE_JSON_FIELDS(RemoteData, isEnabled, firstShowAfterArea, timeToShowOnTargetAreaPurchased_seconds,
                       timeToShowAfterFirstArea_seconds, timeToBuyAfterCollected_seconds, timeShowAfterEnd_seconds,
                       gemReward, moneyTargetCoef)
  };

  struct LocalSaveData {
    int showedAnalyticsNumID = 1;
    int hidedAnalyticsNumID = 1;
    bool isShowFirstTime = false;
    bool isGenerated = false;
    uint64_t targetPiggyBankCapacity = 0;
    uint64_t generatedGemReward = 0;
    uint64_t currentPiggyBankCapacity = 0;
    int64_t closeTime = kNoTime;
    int64_t nextShowTime = kNoTime;
    ENGINE_JSON_FIELDS(LocalSaveData, showedAnalyticsNumID, hidedAnalyticsNumID, isShowFirstTime, isGenerated,
                       targetPiggyBankCapacity, generatedGemReward, currentPiggyBankCapacity, closeTime, nextShowTime)
  };
  struct GlobalSaveData {
    int startedAnalyticsNumID = 1;
    int finishedAnalyticsNumID = 1;
    int collectedAnalyticsNumID = 1;
    int purchasedAnalyticsNumID = 1;
    ENGINE_JSON_FIELDS(GlobalSaveData, startedAnalyticsNumID, finishedAnalyticsNumID, collectedAnalyticsNumID,
                       purchasedAnalyticsNumID)
  };

  std::string uniqueID = "PiggyBank";
  Engine::Ptr<::Core::IAP::IAPProductData> productData;
  float timeToFirstShowAfterAreaInSeconds = 80.0f;
  LocalSaveData localSaveData;
  GlobalSaveData globalSaveData;
  RemoteData remoteData;
  Engine::Event<> OnGenerated;
  // The money that came in, before the cap at the target.
  Engine::Event<uint64_t> OnCollected;

  ~PiggyBankController() override;
  void OnServiceCreated() override;

  bool IsEnabled() const { return remoteData.isEnabled; }
  bool IsGenerated() const { return localSaveData.isGenerated; }
  bool IsCompleted() const {
    return localSaveData.isGenerated && localSaveData.currentPiggyBankCapacity >= localSaveData.targetPiggyBankCapacity;
  }
  uint64_t TargetPiggyBankCapacity() const { return localSaveData.targetPiggyBankCapacity; }
  uint64_t CurrentPiggyBankCapacity() const { return localSaveData.currentPiggyBankCapacity; }
  uint64_t GemReward() const { return localSaveData.generatedGemReward; }
  // From the game clock's now to the close time; 0 while none is set or no clock is there.
  float PiggyBankBuyLeftTime_seconds() const;
  // Started and waiting for the player, the target area or a bank.
  bool IsRunning() const { return running_; }

  // Buys the full bank: on success the callback runs first, then the money and gems are added
  // and the bank is over; a failure only stops listening. Asking again while a request is on its
  // way listens once.
  void PurchaseRequest(std::function<void()> callback);
  // The store price to the window, now or once the store is up.
  void UpdatePrice();
  // A new empty bank with its target and reward.
  void GenerateBank();
  void AddMoney(uint64_t amount);

  void Save(const std::string& key) override;
  void Save() { Save(uniqueID); }
  void Load() override;
  void Clear() override;

 private:
  void HandleRemote();
  void Init();
  void HandleSaves();
  void FirstShow();
  void PlanNextPig();
  void ResetBank();
  void SendFinished();
  void StartNewPigRoutine();
  void StartCloseRoutine();
  void StartWaitingRoutines();
  Engine::Routine NewPigRoutine();
  Engine::Routine CloseRoutine();
  int64_t NowTicks() const;
  int64_t TicksIn(float seconds) const;
  std::string CurrentTileID() const;
  void StartListeningCurrency();
  void StopListeningCurrency();

  void GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero);
  void SpendArea_OnComplete(::Core::Businesses::SpendArea* area);
  void CurrencyDataStore_OnCurrencyValueAdded(CurrencyType type, uint64_t amount, const std::string& place);
  void Window_OnShow();
  void Window_OnHide();
  void IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product);
  void IAPProvider_OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product);
  void OnPurchased();
  void StopListeningPurchase();
  void StopListeningInit();

  // Weak: the services may go before this asset at the end of a run.
  Engine::Ptr<::Infrastructure::Services::GameFactory> gameFactory;
  Engine::Ptr<::Infrastructure::Services::UserTimeTracker> userTimeTracker;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  Engine::Ptr<::Infrastructure::Currencies::CurrencyDataStore> currencyDataStore;
  Engine::Ptr<::Core::Characters::Player::Hero> player;
  std::function<void()> productPurchasedCallback;
  Engine::Ptr<::Core::IAP::IAPProvider> iap_;
  Engine::SubscriptionId purchased_ = 0;
  Engine::SubscriptionId failed_ = 0;
  Engine::SubscriptionId initComplete_ = 0;
  Engine::RoutineHandle newPigRoutine_;
  Engine::RoutineHandle closeRoutine_;
  bool running_ = false;
};

}  // namespace Core::PiggyBank
