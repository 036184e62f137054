#include "game/Core/PiggyBank/PiggyBankController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"

namespace Core::PiggyBank {

using ::Core::Infrastructure::CoroutineRunner;
using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::PiggyBankUIProvider;
using ::Infrastructure::Analytics::AnalyticsHelper;
using ::Infrastructure::Services::Service;

PiggyBankController::~PiggyBankController() {
  CoroutineRunner::StopRoutine(newPigRoutine_);
  CoroutineRunner::StopRoutine(closeRoutine_);
  StopListeningPurchase();
  StopListeningInit();
  StopListeningCurrency();
  ::Core::Businesses::SpendArea::OnComplete_static.RemoveAll(this);
  PiggyBankUIProvider::PiggyBankUI_Show.RemoveAll(this);
  PiggyBankUIProvider::PiggyBankUI_ShowCompleted.RemoveAll(this);
  PiggyBankUIProvider::PiggyBankUI_Hide.RemoveAll(this);
  if (gameFactory) gameFactory->OnPlayerCreated.RemoveAll(this);
}

// ---- start ----

void PiggyBankController::OnServiceCreated() {
  HandleRemote();
  Init();
}

void PiggyBankController::HandleRemote() {
  remoteData = RemoteData{};
  const auto& json = Orvanta::remoteConfig().PiggyBankData;
  if (json && !json->empty()) {
    RemoteData read = remoteData;
    if (Engine::RecordJson::FromJsonOverwrite(*json, read))
      remoteData = read;
    else
      Engine::Log::Error("<color=red>Something went wrong.. PiggyBankData could not be read; the defaults are used.</color>");
  }
  timeToFirstShowAfterAreaInSeconds = remoteData.timeToShowAfterFirstArea_seconds;
  FindTargetSpendArea(remoteData.firstShowAfterArea);
}

void PiggyBankController::Init() {
  gameFactory = Service::Find<::Infrastructure::Services::GameFactory>();
  userTimeTracker = Service::Find<::Infrastructure::Services::UserTimeTracker>();
  globalData = Service::Find<::Infrastructure::Services::GlobalData>();
  currencyDataStore = Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
  iap_ = ::Core::IAP::IAPProvider::Instance;
  Load();
  if (!showAfterArea) {
    // The remote data names the area; without it there is nothing to wait for.
    Engine::Log::Error("<color=red>Something went wrong.. PiggyBankData names no known spend area (\"" +
                       remoteData.firstShowAfterArea + "\"); the piggy bank stays off.</color>");
    return;
  }
  if (!gameFactory || !userTimeTracker || !globalData || !currencyDataStore) {
    Engine::Log::Error("<color=red>Something went wrong.. the piggy bank misses one of its services; it stays off.</color>");
    return;
  }
  running_ = true;
  gameFactory->OnPlayerCreated.Add(this, &PiggyBankController::GameFactory_OnPlayerCreated);
  PiggyBankUIProvider::PiggyBankUI_Show.Add(this, &PiggyBankController::Window_OnShow);
  PiggyBankUIProvider::PiggyBankUI_ShowCompleted.Add(this, &PiggyBankController::Window_OnShow);
  PiggyBankUIProvider::PiggyBankUI_Hide.Add(this, &PiggyBankController::Window_OnHide);
}

void PiggyBankController::GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero) {
  gameFactory->OnPlayerCreated.RemoveAll(this);
  player = hero;
  HandleSaves();
}

void PiggyBankController::HandleSaves() {
  if (!remoteData.isEnabled) return;
  if (!IsCompleteTargetSpendArea()) {
    ::Core::Businesses::SpendArea::OnComplete_static.RemoveAll(this);
    ::Core::Businesses::SpendArea::OnComplete_static.Add(this, &PiggyBankController::SpendArea_OnComplete);
    return;
  }
  if (localSaveData.closeTime != kNoTime && NowTicks() >= localSaveData.closeTime) {
    SendFinished();
    ResetBank();
    Save();
  }
  if (localSaveData.isGenerated) {
    if (!IsCompleted()) {
      StartListeningCurrency();
      PiggyBankUIProvider::OpenButton_Show(false);
      return;
    }
    PiggyBankUIProvider::MainUI_ShowCompleted();
    UpdatePrice();
    StartWaitingRoutines();
    return;
  }
  if (!localSaveData.isShowFirstTime) {
    localSaveData.nextShowTime = NowTicks() + TicksIn(remoteData.timeToShowOnTargetAreaPurchased_seconds);
    Save();
  }
  if (localSaveData.closeTime == kNoTime)
    StartNewPigRoutine();
  else
    StartWaitingRoutines();
}

void PiggyBankController::SpendArea_OnComplete(::Core::Businesses::SpendArea* area) {
  if (!IsTargetSpendArea(area)) return;
  ::Core::Businesses::SpendArea::OnComplete_static.RemoveAll(this);
  localSaveData.nextShowTime = NowTicks() + TicksIn(timeToFirstShowAfterAreaInSeconds);
  Save();
  StartNewPigRoutine();
}

// ---- the cycle ----

void PiggyBankController::StartNewPigRoutine() {
  CoroutineRunner::StopRoutine(newPigRoutine_);
  newPigRoutine_ = CoroutineRunner::StartRoutine(NewPigRoutine());
}

void PiggyBankController::StartCloseRoutine() {
  CoroutineRunner::StopRoutine(closeRoutine_);
  closeRoutine_ = CoroutineRunner::StartRoutine(CloseRoutine());
}

void PiggyBankController::StartWaitingRoutines() {
  StartCloseRoutine();
  StartNewPigRoutine();
}

Engine::Routine PiggyBankController::NewPigRoutine() {
  Engine::WaitUntil due{[this] { return !localSaveData.isGenerated && NowTicks() > localSaveData.nextShowTime; }};
  co_await due;
  FirstShow();
}

Engine::Routine PiggyBankController::CloseRoutine() {
  Engine::WaitUntil closed{[this] { return NowTicks() > localSaveData.closeTime; }};
  co_await closed;
  ResetBank();
  SendFinished();
  Save();
  PiggyBankUIProvider::HideAll();
}

void PiggyBankController::FirstShow() {
  if (!localSaveData.isShowFirstTime) {
    localSaveData.isShowFirstTime = true;
    Save();
  }
  StartListeningCurrency();
  AnalyticsHelper::piggyBank.Started(globalSaveData.startedAnalyticsNumID++, uniqueID, CurrentTileID());
  Save();
  GenerateBank();
  PiggyBankUIProvider::OpenButton_Hide();
  PiggyBankUIProvider::MainUI_Show();
  ::Infrastructure::Services::AdsProvider::ResetInterstitialTimer();
}

void PiggyBankController::GenerateBank() {
  const float cost = globalData ? static_cast<float>(globalData->saveData->nextSpendAreaCost.value().value) : 0.0f;
  const float target = remoteData.moneyTargetCoef * cost;
  const uint64_t whole = target >= static_cast<float>(std::numeric_limits<uint64_t>::max()) ? std::numeric_limits<uint64_t>::max()
                         : target > 0.0f                                                    ? static_cast<uint64_t>(target)
                                                                                            : 0;
  localSaveData.targetPiggyBankCapacity = ::SimpleTypeExtentions::AutoFormatToNumber(whole);
  localSaveData.isGenerated = true;
  localSaveData.generatedGemReward = remoteData.gemReward;
  localSaveData.currentPiggyBankCapacity = 0;
  Save();
  OnGenerated.Invoke();
}

void PiggyBankController::AddMoney(uint64_t amount) {
  const uint64_t target = localSaveData.targetPiggyBankCapacity;
  const uint64_t current = localSaveData.currentPiggyBankCapacity;
  localSaveData.currentPiggyBankCapacity = amount >= target - std::min(current, target) ? target : current + amount;
  Save();
  OnCollected.Invoke(amount);
  if (localSaveData.currentPiggyBankCapacity < target) return;
  StopListeningCurrency();
  PiggyBankUIProvider::MainUI_ShowCompleted();
  AnalyticsHelper::piggyBank.Collected(globalSaveData.collectedAnalyticsNumID++, uniqueID, CurrentTileID());
  Save();
  PlanNextPig();
  UpdatePrice();
}

void PiggyBankController::PlanNextPig() {
  const int64_t now = NowTicks();
  localSaveData.closeTime = now + TicksIn(remoteData.timeToBuyAfterCollected_seconds);
  localSaveData.nextShowTime =
      now + TicksIn(remoteData.timeToBuyAfterCollected_seconds) + TicksIn(remoteData.timeShowAfterEnd_seconds);
  Save();
  StartWaitingRoutines();
}

void PiggyBankController::ResetBank() {
  localSaveData.isGenerated = false;
  localSaveData.targetPiggyBankCapacity = 0;
  localSaveData.closeTime = kNoTime;
}

void PiggyBankController::SendFinished() {
  AnalyticsHelper::piggyBank.Finished(globalSaveData.finishedAnalyticsNumID++, uniqueID);
  Save();
}

void PiggyBankController::CurrencyDataStore_OnCurrencyValueAdded(CurrencyType type, uint64_t amount, const std::string&) {
  if (type == CurrencyType::BlueMoney && localSaveData.isGenerated) AddMoney(amount);
}

void PiggyBankController::StartListeningCurrency() {
  if (!currencyDataStore) return;
  currencyDataStore->OnCurrencyValueAdded.RemoveAll(this);
  currencyDataStore->OnCurrencyValueAdded.Add(this, &PiggyBankController::CurrencyDataStore_OnCurrencyValueAdded);
}

void PiggyBankController::StopListeningCurrency() {
  if (currencyDataStore) currencyDataStore->OnCurrencyValueAdded.RemoveAll(this);
}

// ---- the window's analytics ----

void PiggyBankController::Window_OnShow() {
  AnalyticsHelper::piggyBank.Showed(localSaveData.showedAnalyticsNumID++, uniqueID, CurrentTileID());
  Save();
}

void PiggyBankController::Window_OnHide() {
  AnalyticsHelper::piggyBank.Hided(localSaveData.hidedAnalyticsNumID++, uniqueID, CurrentTileID());
  Save();
}

// ---- saves and queries ----

void PiggyBankController::Save(const std::string& key) {
  SaveLoadSystem::Save(key, localSaveData);
  SaveLoadSystem::Save(key + "GlobalData", globalSaveData);
  SaveLoadSystem::ForceSave();
}

void PiggyBankController::Load() {
  targetSpendAreaSaveData = TargetSpendAreaSaveData{};
  if (showAfterArea && Engine::PlayerPrefs::HasKey(showAfterArea->uniqueID))
    targetSpendAreaSaveData = SaveLoadSystem::Load<TargetSpendAreaSaveData>(showAfterArea->uniqueID);
  localSaveData = SaveLoadSystem::Load<LocalSaveData>(uniqueID);
  globalSaveData = SaveLoadSystem::Load<GlobalSaveData>(uniqueID + "GlobalData");
}

void PiggyBankController::Clear() {
  SaveLoadSystem::Clear(uniqueID);
  SaveLoadSystem::Clear(uniqueID + "GlobalData");
}

int64_t PiggyBankController::NowTicks() const {
  auto* clock = userTimeTracker ? userTimeTracker.get() : Service::Find<::Infrastructure::Services::UserTimeTracker>();
  return clock ? clock->CurrentDateTime().Ticks() : 0;
}

int64_t PiggyBankController::TicksIn(float seconds) const {
  return static_cast<int64_t>(static_cast<double>(seconds) * static_cast<double>(Engine::TicksPerSecond));
}

std::string PiggyBankController::CurrentTileID() const {
  return globalData ? globalData->saveData->currentSpendAreaId.value() : std::string();
}

float PiggyBankController::PiggyBankBuyLeftTime_seconds() const {
  auto* clock = userTimeTracker ? userTimeTracker.get() : Service::Find<::Infrastructure::Services::UserTimeTracker>();
  if (!clock || localSaveData.closeTime == kNoTime) return 0.0f;
  const long double left = static_cast<long double>(localSaveData.closeTime) - clock->CurrentDateTime().Ticks();
  return static_cast<float>(left / Engine::TicksPerSecond);
}

// ---- purchase ----

void PiggyBankController::PurchaseRequest(std::function<void()> callback) {
  iap_ = ::Core::IAP::IAPProvider::Instance;
  if (!iap_ || !productData) {
    Engine::Log::Error("Something went wrong.. The piggy bank cannot be bought without the store or its product.");
    return;
  }
  productPurchasedCallback = std::move(callback);
  // A request the store refused raises nothing; the next tap must not add a second pair.
  if (!purchased_) purchased_ = iap_->OnProductPurchased.Add(this, &PiggyBankController::IAPProvider_OnProductPurchased);
  if (!failed_) failed_ = iap_->OnProductPurchaseFailed.Add(this, &PiggyBankController::IAPProvider_OnProductPurchaseFailed);
  iap_->BuyProductById(productData->id);
}

void PiggyBankController::IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product) {
  if (!productData || product.key != productData->key) return;
  OnPurchased();
  StopListeningPurchase();
}

void PiggyBankController::IAPProvider_OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product) {
  if (!productData || product.key != productData->key) return;
  StopListeningPurchase();
}

void PiggyBankController::OnPurchased() {
  const int bought = static_cast<int>(remoteData.timeToBuyAfterCollected_seconds);
  AnalyticsHelper::piggyBank.Purchased(globalSaveData.purchasedAnalyticsNumID++, uniqueID, CurrentTileID(),
                                       static_cast<int>(static_cast<float>(bought) - PiggyBankBuyLeftTime_seconds()));
  if (auto callback = std::move(productPurchasedCallback)) callback();
  productPurchasedCallback = nullptr;
  if (auto* store = currencyDataStore ? currencyDataStore.get() : Service::Find<::Infrastructure::Currencies::CurrencyDataStore>()) {
    store->Add(CurrencyType::BlueMoney, localSaveData.targetPiggyBankCapacity, kPurchasePlace);
    store->Add(CurrencyType::Gem, localSaveData.generatedGemReward, kPurchasePlace);
  }
  localSaveData.isGenerated = false;
  Save();
}

void PiggyBankController::StopListeningPurchase() {
  if (iap_) {
    if (purchased_) iap_->OnProductPurchased.Remove(purchased_);
    if (failed_) iap_->OnProductPurchaseFailed.Remove(failed_);
  }
  purchased_ = failed_ = 0;
}

void PiggyBankController::UpdatePrice() {
  auto* iap = ::Core::IAP::IAPProvider::Instance;
  if (!iap || !productData) return;
  if (!::Core::IAP::IAPProvider::IsInitialized()) {
    if (!initComplete_) {
      iap_ = iap;
      initComplete_ = iap->OnInitComplete.Add([this] {
        StopListeningInit();
        UpdatePrice();
      }, this);
    }
    return;
  }
  if (auto entry = iap->GetProductById(productData->id))
    PiggyBankUIProvider::MainUI_UpdatePrice(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(*entry));
  else
    Engine::Log::Error("Something went wrong.. No product with id: " + productData->id + ".");
}

void PiggyBankController::StopListeningInit() {
  if (iap_ && initComplete_) iap_->OnInitComplete.Remove(initComplete_);
  initComplete_ = 0;
}

}  // namespace Core::PiggyBank
