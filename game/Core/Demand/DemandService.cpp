/*
 * Keeps the player's energy supplied and answers the restore offer. The balance lives in
 * CurrencyDataStore; this code adds to it, removes from it and forwards its energy events, and a
 * forwarded removal goes on to TryShowOffer. OnServiceCreated reads remote and saved data, grants
 * packs for offline time and starts a countdown that grants a pack and restarts itself on
 * completion. The offer reaches the service through request callbacks installed on
 * DemandEnergyRestoreOfferProvider. Unsubscribe undoes these links, both before a new setup and in
 * the destructor.
 */
#include "game/Core/Demand/DemandService.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/PreferenceStore.h"
#include "engine/dotnet/Decimal.h"
#include "game/Core/ConsumableItems/DemandEnergyConsumableItem.h"
#include "game/Core/Demand/IDemandSpawner.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Core::Demand {

using ::Core::UI::Providers::DemandEnergyRestoreOfferProvider;
using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::Service;
using SaveLoad = ::Core::Infrastructure::Saves::SaveLoadSystem;

DemandService::DemandService() = default;

// The flag goes false first, so callbacks holding a copy of it do nothing. Unsubscribe must run
// while Instance still points here, since only then does it reset the provider's requests.
DemandService::~DemandService() {
  *alive = false;
  Unsubscribe();
  if (Instance == this) Instance = nullptr;
}

// Can run again on the same object, as old links are dropped first. The store subscriptions come
// last, so the offline grant and the start value are not forwarded as energy events.
void DemandService::OnServiceCreated() {
  Unsubscribe();
  Instance = this;
  userTimeTracker = Service::Find<::Infrastructure::Services::UserTimeTracker>();
  globalData = Engine::Ptr<::Infrastructure::Services::GlobalData>(Service::Find<::Infrastructure::Services::GlobalData>());
  sceneLoader = Service::Find<::Infrastructure::Services::SceneLoader>();
  iapProvider = Service::Find<::Core::IAP::IAPProvider>();
  currencyDataStore = Service::Find<CurrencyDataStore>();

  energyRecoverTimer = std::make_unique<::Core::Helpers::Timer>(&::Core::Infrastructure::CoroutineRunner::Instance());
  timerUpdate = energyRecoverTimer->OnUpdate.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan left) {
    const double seconds = left.TotalSeconds();
    EnergyRecoverTimer_OnUpdate(seconds <= 0.0 ? 0u : static_cast<uint64_t>(seconds));
  });

  saveData = SaveData{};
  remoteData = RemoteData{};
  remoteData.SetJson(RemoteGameConfig::TextOf(Orvanta::remoteConfig().DemandData), remoteData);
  // The pack time is a divisor in OfflineRecovery and the length of each new countdown, so it must
  // not be 0.
  if (remoteData.energyRecoveryPackTime_seconds == 0) {
    Engine::Log::Warning("<color=red>Something went wrong.. DemandData gives a recovery pack time of 0; " +
                         std::to_string(kDefaultPackTime) + " s is used.</color>");
    remoteData.energyRecoveryPackTime_seconds = kDefaultPackTime;
  }
  if (Engine::PlayerPrefs::HasKey(uniqueId)) saveData = SaveLoad::Load<SaveData>(uniqueId);

  // OfflineRecovery may rewrite the remaining time that StartRecoveryCountdown then uses, so it
  // comes first.
  OfflineRecovery();
  StartRecoveryCountdown();
  // The start value is set, not added, so it replaces the current balance; the saved flag limits
  // this to once per save.
  if (!saveData.isStartValueAssigned) {
    if (currencyDataStore) currencyDataStore->SetValue(currencyType, remoteData.startEnergy);
    saveData.isStartValueAssigned = true;
    Save();
  }

  ownRemoved = OnEnergyRemoved.Add([this](uint64_t removed) {
    if (removed > 0) TryShowOffer();
  });
  // Copies of the shared flag go into the callbacks below. Each tests it before touching a member,
  // so a call that comes after destruction ends there.
  auto life = alive;
  if (sceneLoader)
    locationLoaded = sceneLoader->OnLocationLoadEnd.Add([this, life](LocationKey) {
      if (*life) RefreshSpawners();
    });
  if (currencyDataStore) {
    storeAdded = currencyDataStore->OnCurrencyValueAdded.Add([this, life](CurrencyType type, uint64_t amount, const std::string&) {
      if (*life && type == currencyType) OnEnergyAdded.Invoke(amount);
    });
    storeRemoved = currencyDataStore->OnCurrencyValueRemoved.Add([this, life](CurrencyType type, uint64_t amount, const std::string&) {
      if (*life && type == currencyType) OnEnergyRemoved.Invoke(amount);
    });
    storeChanged = currencyDataStore->OnCurrencyValueChanged.Add([this, life](CurrencyType type, uint64_t value, const std::string&) {
      if (*life && type == currencyType) OnEnergyChanged.Invoke(value);
    });
  }
  // These requests are static on the provider, so they can outlive this object; once it is
  // destroyed, an ad request answers Failed.
  DemandEnergyRestoreOfferProvider::GetRVItemRequest = [this, life](auto* item, std::function<void(bool)> callback) {
    return *life ? OnEnergyRestoreOfferRVRequest(item, std::move(callback)) : UICallback::Failed;
  };
  DemandEnergyRestoreOfferProvider::GetFreeItemRequest = [this, life](auto* item) {
    if (*life) OnEnergyRestoreOfferFreeRequest(item);
  };
  DemandEnergyRestoreOfferProvider::GetIAPItemRequest = [this, life](auto* item, std::function<void(UICallback)> callback) {
    if (*life) OnEnergyRestoreOfferIAPRequest(item, std::move(callback));
  };
  DemandEnergyRestoreOfferProvider::TryShowOfferRequest = [this, life] { return *life && OnTryShowOfferRequest(); };
}

void DemandService::Unsubscribe() {
  DropPurchaseSubscriptions();
  if (ownRemoved) OnEnergyRemoved.Remove(ownRemoved);
  ownRemoved = 0;
  // The cached pointer is compared with the registered service before use, because the scene
  // loader may already be gone. The store below gets the same check.
  if (sceneLoader && locationLoaded && Service::Has<::Infrastructure::Services::SceneLoader>() &&
      Service::Get<::Infrastructure::Services::SceneLoader>() == sceneLoader)
    sceneLoader->OnLocationLoadEnd.Remove(locationLoaded);
  locationLoaded = 0;
  if (currencyDataStore && Service::Has<CurrencyDataStore>() && Service::Get<CurrencyDataStore>() == currencyDataStore) {
    currencyDataStore->OnCurrencyValueAdded.Remove(storeAdded);
    currencyDataStore->OnCurrencyValueRemoved.Remove(storeRemoved);
    currencyDataStore->OnCurrencyValueChanged.Remove(storeChanged);
  }
  storeAdded = storeRemoved = storeChanged = 0;
  energyRecoverTimer.reset();
  // A newer service may have installed its own requests, and those must stay.
  if (Instance == this) DemandEnergyRestoreOfferProvider::ResetRequests();
}

void DemandService::Save() { SaveLoad::Save(uniqueId, saveData); }

uint64_t DemandService::CurrentEnergy() const { return currencyDataStore ? currencyDataStore->GetValue(currencyType) : 0; }

// The first entry with the key wins. The result points into remoteData, so it must not be kept
// past a reload of that data.
bool DemandService::TryGetLocationData(LocationKey key, const LocationRemoteDemandData*& out) const {
  for (const auto& entry : remoteData.locationDemainData) {
    if (entry.locationKey != key) continue;
    out = &entry;
    return true;
  }
  return false;
}

bool DemandService::GetTimeToSpawnOnHasEnergy(LocationKey key, Engine::Vector2Int& range) const {
  const LocationRemoteDemandData* entry = nullptr;
  if (!TryGetLocationData(key, entry)) return false;
  range = entry->minMaxTimeToSpawn_OnHasEnergy;
  return true;
}

bool DemandService::GetTimeToSpawnOnNotHasEnergy(LocationKey key, Engine::Vector2Int& range) const {
  const LocationRemoteDemandData* entry = nullptr;
  if (!TryGetLocationData(key, entry)) return false;
  range = entry->minMaxTimeToSpawn_OnNotHasEnergy;
  return true;
}

uint64_t DemandService::GetNeedEnergyToSpawn() const {
  const LocationKey current = globalData ? globalData->saveData->lastLocation.value() : LocationKey::None;
  const LocationRemoteDemandData* entry = nullptr;
  return TryGetLocationData(current, entry) ? entry->needEnergyToSpawn : 0;
}

namespace {
// Picks the spawner with the fewest whole seconds left; on a tie the earlier one stays, so 12, 7
// and 7 give the second. The picked timer may be missing or stopped, in which case the result is
// false even if timer was set.
bool MinTimer(const std::vector<IDemandSpawner*>& spawners, ::Core::Helpers::Timer*& timer, bool arrival) {
  timer = nullptr;
  IDemandSpawner* best = nullptr;
  uint64_t bestSeconds = 0;
  for (IDemandSpawner* spawner : spawners) {
    if (!spawner) continue;
    const uint64_t seconds = arrival ? spawner->GetTimeToNextArriveInSeconds() : spawner->GetTimeToNextSpawnInSeconds();
    if (!best || seconds < bestSeconds) {
      best = spawner;
      bestSeconds = seconds;
    }
  }
  if (!best) return false;
  timer = arrival ? best->NextArriveTimer() : best->NextSpawnTimer();
  return timer && timer->IsWork();
}
}  // namespace

bool DemandService::TryGetMinTimerToNextActor(::Core::Helpers::Timer*& timer) const {
  return MinTimer(controlledSpawners, timer, false);
}

bool DemandService::TryGetMinArrivedTimerToNextActor(::Core::Helpers::Timer*& timer) const {
  return MinTimer(controlledSpawners, timer, true);
}

std::string DemandService::GetOfferPrice() const {
  return productData ? ::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*productData) : std::string();
}

void DemandService::AddEnergy(uint64_t amount) {
  auto* store = currencyDataStore ? currencyDataStore : Service::Find<CurrencyDataStore>();
  if (!store) {
    Engine::Log::Error("<color=red>Something went wrong.. CurrencyDataStore is not registered; no energy is added.</color>");
    return;
  }
  store->Add(currencyType, amount, kAddPlace);
}

// Takes at most what is there: asking for 30 with a balance of 12 removes and returns 12. Without
// a store the balance is 0, so the store pointer is not used.
uint64_t DemandService::RemoveEnergy(uint64_t amount) {
  const uint64_t removed = std::min(amount, CurrentEnergy());
  if (removed > 0) currencyDataStore->Remove(currencyType, removed, kRemovePlace);
  return removed;
}

// A balance at or above the maximum gets nothing, which also keeps the subtraction from wrapping.
// With a maximum of 100, a pack of 100 and a balance of 60, 40 is added.
void DemandService::GrantPack() {
  const uint64_t balance = CurrentEnergy();
  if (balance >= remoteData.maxEnergy) return;
  AddEnergy(std::min(remoteData.energyRecoveryPackValue, remoteData.maxEnergy - balance));
}

// Turns the time away into whole packs and a shortened countdown. With a pack time of 180 s, 450 s
// away is 2.5 packs: 2 are granted and the next is due in 180 * (1 - 0.5) = 90 s. The energy is
// then cut to the room left: 2 packs of 100 at a balance of 30 of 100 add 70.
void DemandService::OfflineRecovery() {
  const uint64_t balance = CurrentEnergy();
  if (balance >= remoteData.maxEnergy) return;
  const double offline = userTimeTracker ? userTimeTracker->OfflineTime().TotalSeconds() : 0.0;
  // A clock that went back (or a first run) owes nothing; the countdown of the last run stands.
  if (offline <= 0.0) {
    Engine::Log::Info("Demand offline recovery: offline time " + std::to_string(offline) + " s, nothing granted.");
    return;
  }
  const Engine::Decimal count =
      Engine::Decimal::FromDouble(offline) / Engine::Decimal(remoteData.energyRecoveryPackTime_seconds);
  const Engine::Decimal packs = Engine::Decimal::Floor(count);
  const Engine::Decimal fraction = std::max(count - packs, Engine::Decimal::Zero());
  // The overflow test below divides the limit by the pack value, since the product itself could
  // wrap; a pack value of 0 is replaced by 1 there to avoid dividing by zero.
  const uint64_t packCount = packs.ToUInt64();
  // Saturates instead of wrapping on an absurd absence.
  uint64_t energy = packCount > std::numeric_limits<uint64_t>::max() / std::max<uint64_t>(1, remoteData.energyRecoveryPackValue)
                        ? std::numeric_limits<uint64_t>::max()
                        : packCount * remoteData.energyRecoveryPackValue;
  saveData.energyRecoveryPackTime_seconds =
      (Engine::Decimal(remoteData.energyRecoveryPackTime_seconds) * (Engine::Decimal::One() - fraction)).ToUInt64();
  Engine::Log::Info("Demand offline recovery: offline " + std::to_string(offline) + " s, packs " +
                    std::to_string(count.ToDouble()) + " -> " + std::to_string(packCount) + ", energy " +
                    std::to_string(energy) + ", next pack in " + std::to_string(saveData.energyRecoveryPackTime_seconds) + " s.");
  // Compared by subtraction, since balance + energy could wrap when energy is saturated.
  if (energy > remoteData.maxEnergy - balance) energy = remoteData.maxEnergy - balance;
  AddEnergy(energy);
}

// Runs the saved remaining time, or a whole pack time when that is 0. The old completion handler
// is removed first; otherwise each restart would add one more and a single completion would grant
// several packs.
void DemandService::StartRecoveryCountdown() {
  if (!energyRecoverTimer) return;
  energyRecoverTimer->Stop();
  if (timerComplete) energyRecoverTimer->OnComplete.Remove(timerComplete);
  if (saveData.energyRecoveryPackTime_seconds == 0) saveData.energyRecoveryPackTime_seconds = remoteData.energyRecoveryPackTime_seconds;
  timerComplete = energyRecoverTimer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { EnergyRecoverTimer_OnComplete(); });
  const uint64_t seconds = std::min<uint64_t>(saveData.energyRecoveryPackTime_seconds, std::numeric_limits<int32_t>::max());
  energyRecoverTimer->Start(static_cast<int>(seconds));
}

void DemandService::EnergyRecoverTimer_OnUpdate(uint64_t secondsLeft) {
  saveData.energyRecoveryPackTime_seconds = secondsLeft;
  Save();
}

// At a full balance GrantPack adds nothing, but the countdown still starts over.
void DemandService::EnergyRecoverTimer_OnComplete() {
  GrantPack();
  StartRecoveryCountdown();
}

// The list holds plain pointers it does not own, so it is rebuilt after each location load. Only
// components that also implement IDemandSpawner are kept.
void DemandService::RefreshSpawners() {
  controlledSpawners.clear();
  for (const auto& spawner : Engine::FindObjectsOfType<Engine::Component>(true))
    if (auto* demand = dynamic_cast<IDemandSpawner*>(spawner.get())) controlledSpawners.push_back(demand);
}

// Opens the offer unless it is already showing or the balance covers the next arrival. A location
// without an entry needs 0, so no offer opens there. The saved isShowTutorial is passed negated
// and set right after, so only the first offer of a save takes the tutorial form.
bool DemandService::TryShowOffer() {
  if (DemandEnergyRestoreOfferProvider::IsShowed()) return false;
  if (CurrentEnergy() >= GetNeedEnergyToSpawn()) return false;
  if (tutorialOfferItem) tutorialOfferItem->addValue = remoteData.maxEnergy;
  auto life = alive;
  DemandEnergyRestoreOfferProvider::OfferUI_Init(
      [this, life]() -> ::Core::Helpers::Timer* {
        ::Core::Helpers::Timer* timer = nullptr;
        if (!*life) return nullptr;
        TryGetMinArrivedTimerToNextActor(timer);
        return timer;
      },
      rvOfferItem.get(), iapOfferItem.get(), tutorialOfferItem.get(), GetOfferPrice(), !saveData.isShowTutorial);
  DemandEnergyRestoreOfferProvider::OfferUI_Show();
  saveData.isShowTutorial = true;
  Save();
  return true;
}

// Only the stored copy goes; saveData stays in memory, and the next Save writes it back.
void DemandService::ClearSaves() { Engine::PlayerPrefs::DeleteKey(uniqueId); }

void DemandService::HandleSaves() {
  saveData = Engine::PlayerPrefs::HasKey(uniqueId) ? SaveLoad::Load<SaveData>(uniqueId) : SaveData{};
  OfflineRecovery();
}

// The return value tells only whether the ad started; its outcome comes through the callback,
// which the early returns do not call. On success the item is used before the callback runs.
UICallback DemandService::OnEnergyRestoreOfferRVRequest(::Core::ConsumableItems::ConsumableItem* item,
                                                        std::function<void(bool)> onRVEndCallback) {
  using ::Infrastructure::Services::AdsProvider;
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) return UICallback::NoInternet;
  if (!AdsProvider::IsRewardedAvailable(kRvPlacement)) return UICallback::NoAdsAvailable;
  Engine::Ptr<::Core::ConsumableItems::ConsumableItem> kept(item);
  const bool started = AdsProvider::TryShowRewarded(kRvPlacement, [kept, onRVEndCallback](bool success) {
    if (success && kept) kept->Use();
    if (onRVEndCallback) onRVEndCallback(success);
  });
  return started ? UICallback::Success : UICallback::Failed;
}

void DemandService::OnEnergyRestoreOfferFreeRequest(::Core::ConsumableItems::ConsumableItem* item) {
  if (item) item->Use();
}

// The provider is touched only while it is still the current instance. Clearing onPurchaseCallback
// destroys the function held there, which is why the purchase handlers call a copy.
void DemandService::DropPurchaseSubscriptions() {
  if (iapProvider && ::Core::IAP::IAPProvider::Instance == iapProvider) {
    if (purchased) iapProvider->OnProductPurchased.Remove(purchased);
    if (purchaseFailed) iapProvider->OnProductPurchaseFailed.Remove(purchaseFailed);
  }
  purchased = purchaseFailed = 0;
  onPurchaseCallback = nullptr;
}

void DemandService::OnEnergyRestoreOfferIAPRequest(::Core::ConsumableItems::ConsumableItem* item,
                                                   std::function<void(UICallback)> onPurchaseEndCallback) {
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
    if (onPurchaseEndCallback) onPurchaseEndCallback(UICallback::NoInternet);
    return;
  }
  if (!iapProvider || !productData) {
    Engine::Log::Error("<color=red>Something went wrong.. The energy offer has no store or product.</color>");
    if (onPurchaseEndCallback) onPurchaseEndCallback(UICallback::Failed);
    return;
  }
  // A purchase asked for again replaces the pending one: one answer per product.
  DropPurchaseSubscriptions();
  Engine::Ptr<::Core::ConsumableItems::ConsumableItem> kept(item);
  onPurchaseCallback = [this, kept, onPurchaseEndCallback](bool success) {
    // Unlinks before answering, so a new purchase requested from within the callback is not
    // dropped afterwards.
    DropPurchaseSubscriptions();
    if (success) {
      if (onPurchaseEndCallback) onPurchaseEndCallback(UICallback::Success);
      if (kept) kept->Use();
    } else if (onPurchaseEndCallback) {
      onPurchaseEndCallback(UICallback::Failed);
    }
  };
  const std::string id = productData->id;
  auto life = alive;
  // The event can concern another product, so the id is compared. The copy keeps the running
  // function alive while it clears onPurchaseCallback.
  purchased = iapProvider->OnProductPurchased.Add([this, life, id](const ::Core::IAP::IAPProductData& product) {
    if (*life && product.id == id && onPurchaseCallback) {
      auto answer = onPurchaseCallback;
      answer(true);
    }
  });
  purchaseFailed = iapProvider->OnProductPurchaseFailed.Add([this, life, id](const ::Core::IAP::IAPProductData& product) {
    if (*life && product.id == id && onPurchaseCallback) {
      auto answer = onPurchaseCallback;
      answer(false);
    }
  });
  // Called last, so that an answer raised inside the call already finds its handlers.
  iapProvider->BuyProductById(id);
}

}  // namespace Core::Demand
