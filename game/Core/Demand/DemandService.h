/*
 * Declares the energy service with its remote settings, its saved state and the per-location
 * entries it looks up. The remote settings are read in OnServiceCreated, while the saved state
 * changes as the countdown runs and is written back under uniqueId. Callers ask through the const
 * getters, change energy through AddEnergy and RemoveEnergy, and listen on the three events.
 * OnServiceCreated has to run before the balance and the settings mean anything;
 * OnServiceDestroyed or the destructor cuts the links again.
 */
#pragma once
// The player's energy (the Energy balance): packs that come back on a countdown, also for the
// time the game was closed, the per-business arrival costs and intervals of the remote data, and
// the restore offer opened when a removal leaves too little for the next arrival.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/UI/UICallback.h"
#include "game/Infrastructure/Currency/CurrencyType.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Helpers {
class Timer;
}
namespace Core::ConsumableItems {
class ConsumableItem;
class DemandEnergyConsumableItem;
}  // namespace Core::ConsumableItems
namespace Core::IAP {
class IAPProvider;
}
namespace Infrastructure::Services {
class GlobalData;
class SceneLoader;
class UserTimeTracker;
}  // namespace Infrastructure::Services
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::Demand {

class IDemandSpawner;

struct LocationRemoteDemandData {
  LocationKey locationKey = LocationKey::None;
  // Not read by the lookup, which goes by locationKey alone.
  std::string locationName_NotNecessarily;
  uint64_t needEnergyToSpawn = 1;
  Engine::Vector2Int minMaxTimeToSpawn_OnHasEnergy{3, 5};
  Engine::Vector2Int minMaxTimeToSpawn_OnNotHasEnergy{30, 60};
  ENGINE_JSON_FIELDS(LocationRemoteDemandData, locationKey, locationName_NotNecessarily, needEnergyToSpawn,
                     minMaxTimeToSpawn_OnHasEnergy, minMaxTimeToSpawn_OnNotHasEnergy)
};

class DemandService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static inline const char* const kAddPlace = "Demand Add";
  static inline const char* const kRemovePlace = "Demand Remove";
  static inline const char* const kRvPlacement = "rew_restore_energy_offer";
  // The pack time used when the remote data gives none.
  static constexpr uint64_t kDefaultPackTime = 180;

  struct SaveData {
    // Turns true once an offer has been opened; the offer takes its tutorial form while this is
    // still false.
    bool isShowTutorial = false;
    // Keeps startEnergy from being set again on later runs.
    bool isStartValueAssigned = false;
    // Time left of the current pack; 0 makes the countdown begin a whole pack.
    uint64_t energyRecoveryPackTime_seconds = 0;
    ENGINE_JSON_FIELDS(SaveData, isShowTutorial, isStartValueAssigned, energyRecoveryPackTime_seconds)
  };
  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    bool isEnable = false;
    // Limits recovery only: startEnergy may lie above it, as 1000 against 100 does here, and then
    // no pack is granted until the balance falls below 100.
    uint64_t maxEnergy = 100;
    uint64_t startEnergy = 1000;
    uint64_t energyRecoveryPackValue = 100;
    // Not 0 once OnServiceCreated has run, because OfflineRecovery divides by it.
    uint64_t energyRecoveryPackTime_seconds = kDefaultPackTime;
    std::vector<LocationRemoteDemandData> locationDemainData;
    ENGINE_JSON_FIELDS(RemoteData, isEnable, maxEnergy, startEnergy, energyRecoveryPackValue,
                       energyRecoveryPackTime_seconds, locationDemainData)
  };

  // Set by OnServiceCreated and cleared in the destructor, but only if no newer service took its
  // place.
  static inline DemandService* Instance = nullptr;

  // The key of the save; a changed value leaves an existing save unread.
  std::string uniqueId = "DemandService";
  ::Infrastructure::Currencies::CurrencyType currencyType = ::Infrastructure::Currencies::CurrencyType::Energy;
  Engine::Ptr<::Core::ConsumableItems::DemandEnergyConsumableItem> rvOfferItem;
  Engine::Ptr<::Core::ConsumableItems::DemandEnergyConsumableItem> tutorialOfferItem;
  Engine::Ptr<::Core::ConsumableItems::DemandEnergyConsumableItem> iapOfferItem;
  Engine::Ptr<::Core::IAP::IAPProductData> productData;

  SaveData saveData;
  RemoteData remoteData;
  // Not owned; refilled by RefreshSpawners when a location finishes loading.
  std::vector<IDemandSpawner*> controlledSpawners;
  // Null after Unsubscribe, in which case no countdown is started.
  std::unique_ptr<::Core::Helpers::Timer> energyRecoverTimer;

  // These three are raised from the store's events for currencyType, so changes made directly
  // through the store are heard here too.
  Engine::Event<uint64_t> OnEnergyChanged;
  Engine::Event<uint64_t> OnEnergyAdded;
  Engine::Event<uint64_t> OnEnergyRemoved;

  DemandService();
  ~DemandService() override;
  void OnServiceCreated() override;
  // Drops every subscription and the countdown (the run ends).
  void OnServiceDestroyed() { Unsubscribe(); }

  static bool IsEnable() { return Instance && Instance->remoteData.isEnable; }
  uint64_t MaxEnergy() const { return remoteData.maxEnergy; }
  uint64_t CurrentEnergy() const;
  uint64_t EnergyRecoveryPackValue() const { return remoteData.energyRecoveryPackValue; }
  // Follows the countdown; the offer window starts its own timer from this value.
  uint64_t CurrentEnergyRecoveryPackTime_seconds() const { return saveData.energyRecoveryPackTime_seconds; }
  bool HasEnergyToAction(uint64_t need) const { return CurrentEnergy() >= need; }
  // For the player's current location; 0 when it has no entry.
  uint64_t GetNeedEnergyToSpawn() const;
  // True for a location without an entry, whose need is 0.
  bool HasEnergyToSpawn() const { return CurrentEnergy() >= GetNeedEnergyToSpawn(); }
  // The keyed lookups: false (and nothing written) when the location has no entry.
  bool TryGetLocationData(LocationKey key, const LocationRemoteDemandData*& out) const;
  // The interval ranges of the location's entry; false without one.
  bool GetTimeToSpawnOnHasEnergy(LocationKey key, Engine::Vector2Int& range) const;
  bool GetTimeToSpawnOnNotHasEnergy(LocationKey key, Engine::Vector2Int& range) const;
  bool TryGetMinTimerToNextActor(::Core::Helpers::Timer*& timer) const;
  // False when the nearest spawner has no running timer; timer may then be null or stopped.
  bool TryGetMinArrivedTimerToNextActor(::Core::Helpers::Timer*& timer) const;
  std::string GetOfferPrice() const;
  std::string GetRemoteJson() const { return remoteData.GetJson(); }

  void AddEnergy(uint64_t amount);
  // Returns what was really taken, which is less than amount when the balance is short.
  uint64_t RemoveEnergy(uint64_t amount);
  bool TryShowOffer();
  void ClearSaves();
  void HandleSaves();

  // The spawners of the loaded scenes, inactive ones included.
  void RefreshSpawners();

  UICallback OnEnergyRestoreOfferRVRequest(::Core::ConsumableItems::ConsumableItem* item,
                                           std::function<void(bool)> onRVEndCallback);
  void OnEnergyRestoreOfferFreeRequest(::Core::ConsumableItems::ConsumableItem* item);
  void OnEnergyRestoreOfferIAPRequest(::Core::ConsumableItems::ConsumableItem* item,
                                      std::function<void(UICallback)> onPurchaseEndCallback);
  bool OnTryShowOfferRequest() { return TryShowOffer(); }

 private:
  void Save();
  void OfflineRecovery();
  void StartRecoveryCountdown();
  void GrantPack();
  void EnergyRecoverTimer_OnUpdate(uint64_t secondsLeft);
  void EnergyRecoverTimer_OnComplete();
  void DropPurchaseSubscriptions();
  void Unsubscribe();

  ::Infrastructure::Services::UserTimeTracker* userTimeTracker = nullptr;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  ::Infrastructure::Services::SceneLoader* sceneLoader = nullptr;
  ::Core::IAP::IAPProvider* iapProvider = nullptr;
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
  // An id of 0 stands for no subscription.
  Engine::SubscriptionId timerUpdate = 0, timerComplete = 0, locationLoaded = 0;
  Engine::SubscriptionId storeChanged = 0, storeAdded = 0, storeRemoved = 0, ownRemoved = 0;
  Engine::SubscriptionId purchased = 0, purchaseFailed = 0;
  // Holds the answer to the one pending purchase; empty when none is pending.
  std::function<void(bool)> onPurchaseCallback;
  // Shared with callbacks that can outlive the service; the destructor sets it to false and they
  // then do nothing.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Core::Demand
