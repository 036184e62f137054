#include "game/Core/BattlePass/BattlePass_Service.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Saves/ValueRange.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"

namespace Core::BattlePass {

using ::Core::ConsumableItems::ConsumableItemsDataStore;
using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::BattlePassUIProvider;
using ::Infrastructure::Analytics::AnalyticsHelper;
using ::Infrastructure::Services::Service;

namespace {
constexpr const char* kRewardPlace = "business_pass";
constexpr int64_t kSecondsPerDay = 86'400;
}  // namespace

BattlePass_Service::~BattlePass_Service() {
  Unsubscribe();
  if (timer_) timer_->OnComplete.RemoveAll(this);
}

void BattlePass_Service::OnServiceCreated() {
  userTimeTracker_ = Service::Find<::Infrastructure::Services::UserTimeTracker>();
  globalData_ = Service::Find<::Infrastructure::Services::GlobalData>();
  iapProvider_ = Service::Find<::Core::IAP::IAPProvider>();
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  RebuildLevelsDictionary();
  eventsDataDictionary.clear();
  for (const auto& season : eventsData)
    if (season) eventsDataDictionary.emplace(season->uniqueID, season.get());
  ReadRemoteData();
  if (iapProvider_ && iapProvider_->RemoteData().reviewModeEnabled && !saveData.isAvailable) StartEvent();
  Subscribe();
  // A season started for review mode has been initialised by its start.
  if (!currentData_ || !saveData.isAvailable) Initialize();
}

void BattlePass_Service::ReadRemoteData() {
  const auto& json = Orvanta::remoteConfig().BattlePassData;
  if (!json || json->empty()) return;
  BattlePass_RemoteData read = remoteData;
  if (Engine::RecordJson::FromJsonOverwrite(*json, read))
    remoteData = read;
  else
    Engine::Log::Error("Something went wrong.. BattlePassData could not be read; the defaults are used.");
}

void BattlePass_Service::RebuildLevelsDictionary() {
  levelsSaveDataDictionary.clear();
  for (auto& level : saveData.levelsSaveData) levelsSaveDataDictionary.emplace(level.level, &level);
}

// A saved level outside the season would walk the level-up loop from there (from far below
// level 1, billions of turns) and unlock rows the season does not have; the highest level with a
// claimed cell stands for it, so nothing claimed is lost and nothing unreached opens.
void BattlePass_Service::RepairSavedLevel() {
  const int maxLevel = MaxLevel();
  if (maxLevel < 1) return;
  int lastClaimed = 1;
  for (const auto& level : saveData.levelsSaveData)
    if (level.level > lastClaimed && level.level <= maxLevel &&
        std::any_of(level.itemsData.begin(), level.itemsData.end(),
                    [](const BattlePass_ItemData& cell) { return cell.itemState == BattlePass_ItemState::Completed; }))
      lastClaimed = level.level;
  ::Core::Infrastructure::Saves::KeepInRange(::Core::Infrastructure::Saves::SavedSource(uniqueID), "battlePassLevel",
                                             saveData.battlePassLevel, 1, maxLevel, lastClaimed);
}

void BattlePass_Service::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  BattlePassUIProvider::OnRewardRequest.Add(this, &BattlePass_Service::OnRewardRequest);
  BattlePassUIProvider::OnPassShow.Add(this, &BattlePass_Service::OnPassShow);
  BattlePassUIProvider::OnPassHide.Add(this, &BattlePass_Service::OnPassHide);
  BattlePassUIProvider::OnOfferShow.Add(this, &BattlePass_Service::OnOfferShow);
  BattlePassUIProvider::OnOfferHide.Add(this, &BattlePass_Service::OnOfferHide);
}

void BattlePass_Service::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  BattlePassUIProvider::OnRewardRequest.RemoveAll(this);
  BattlePassUIProvider::OnPassShow.RemoveAll(this);
  BattlePassUIProvider::OnPassHide.RemoveAll(this);
  BattlePassUIProvider::OnOfferShow.RemoveAll(this);
  BattlePassUIProvider::OnOfferHide.RemoveAll(this);
}

void BattlePass_Service::Initialize() {
  if (saveData.isAvailable) {
    auto it = eventsDataDictionary.find(saveData.currentEventID);
    if (it == eventsDataDictionary.end()) {
      // A season this build no longer ships cannot run; it ends as its timer would end it.
      Engine::Log::Error("Something went wrong.. BattlePass season <" + saveData.currentEventID +
                         "> is not among the authored seasons; it ends.");
      EndEvent();
    } else {
      currentData_ = it->second;
      RepairSavedLevel();
      SetupTimer();
    }
  }
  // The season may have ended while the game was closed: its timer completes on resuming.
  if (saveData.isAvailable) {
    CalculatePassRewards();
    BattlePassUIProvider::InitPassUI();
    Engine::Log::Info("BattlePass initialized status: available.");
    OnInitialized.Invoke(true);
  } else {
    Engine::Log::Info("BattlePass initialized status: not available.");
    OnInitialized.Invoke(false);
  }
}

void BattlePass_Service::SetTimer(std::unique_ptr<::Core::Helpers::SavableTimer> timer) {
  if (timer_) timer_->OnComplete.RemoveAll(this);
  timer_ = std::move(timer);
}

void BattlePass_Service::SetupTimer() {
  SetTimer(std::make_unique<::Core::Helpers::SavableTimer>(&::Core::Infrastructure::CoroutineRunner::Instance(),
                                                            currentData_->uniqueID + "_timer"));
  timer_->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { Timer_OnComplete(); }, this);
  timer_->ResumeOrStart(static_cast<int>(currentData_->daysDuration * kSecondsPerDay), true);
}

void BattlePass_Service::Timer_OnComplete() {
  if (timer_) timer_->OnComplete.RemoveAll(this);
  EndEvent();
}

void BattlePass_Service::EndEvent() {
  saveData.isAvailable = false;
  Save();
  OnEventEnd.Invoke();
  BattlePassUIProvider::HidePassUI();
  BattlePassUIProvider::HidePassButton();
  BattlePassUIProvider::HideTaskUI();
  BattlePassUIProvider::HideTasksButton();
  BattlePassUIProvider::HideOfferUI(BattlePassType::None);
}

int BattlePass_Service::MaxLevel() const {
  if (eventsData.empty() || !eventsData.front()) return 0;
  return static_cast<int>(eventsData.front()->levelsData.size());
}

const BattlePass_LevelData* BattlePass_Service::GetLevelData(int level) const {
  const BattlePass_LevelData* data = nullptr;
  if (currentData_ && currentData_->TryGetLevelData(level, data)) return data;
  Engine::Log::Error(Engine::Format("Something went wrong.. BattlePass hasn't data for level {0}.", level));
  return nullptr;
}

int BattlePass_Service::GetMaxProgressPerLevel(int level) const {
  const BattlePass_LevelData* data = nullptr;
  if (currentData_ && currentData_->TryGetLevelData(level, data)) return data->progress;
  if (level != 0) Engine::Log::Error(Engine::Format("Something went wrong.. BattlePass hasn't data for level {0}.", level));
  return 0;
}

BattlePass_LevelSaveData BattlePass_Service::GetLevelSaveData(int level) const {
  auto it = levelsSaveDataDictionary.find(level);
  if (it != levelsSaveDataDictionary.end()) return *it->second;
  return BattlePass_LevelSaveData::Create(
      level, level > saveData.battlePassLevel ? BattlePass_ItemState::Locked : BattlePass_ItemState::Available);
}

BattlePass_EventData* BattlePass_Service::CurrentEvent() {
  if (!currentData_) return nullptr;
  for (auto& e : saveData.eventsData)
    if (e.uniqueID == currentData_->uniqueID) return &e;
  return nullptr;
}

const BattlePass_EventData* BattlePass_Service::CurrentEvent() const {
  return const_cast<BattlePass_Service*>(this)->CurrentEvent();
}

bool BattlePass_Service::HasPurchasedOffer(BattlePassType type) const {
  const BattlePass_EventData* season = CurrentEvent();
  if (!season) return false;
  return std::find(season->purchasedOffers.begin(), season->purchasedOffers.end(), type) != season->purchasedOffers.end();
}

bool BattlePass_Service::HasAlertStatus() const {
  return static_cast<int>(levelsSaveDataDictionary.size()) < saveData.battlePassLevel;
}

uint64_t BattlePass_Service::GetGemsRewardsTotalValue(BattlePassType type) const {
  return type == BattlePassType::Premium ? premiumPassTotalGemsReward : elitePassTotalGemsReward;
}

uint64_t BattlePass_Service::CalculateTotal(size_t itemIndex) const {
  uint64_t total = 0;
  if (!currentData_) return total;
  for (const auto& level : currentData_->levelsData) {
    if (itemIndex >= level.items.size()) continue;
    auto* currency = dynamic_cast<const ::Core::ConsumableItems::CurrencyConsumableItem*>(level.items[itemIndex].get());
    if (currency && currency->currency.type == ::Infrastructure::Currencies::CurrencyType::Gem)
      total += currency->currency.value;
  }
  return total;
}

void BattlePass_Service::CalculatePassRewards() {
  // Items are authored in cell order: the Premium track's at 0, the Elite track's at 1.
  premiumPassTotalGemsReward = CalculateTotal(0);
  elitePassTotalGemsReward = CalculateTotal(1);
}

int64_t BattlePass_Service::NowTicks() const {
  return userTimeTracker_ ? userTimeTracker_->CurrentDateTime().Ticks() : 0;
}

int BattlePass_Service::SecondsFromStart() const {
  const BattlePass_EventData* season = CurrentEvent();
  if (!season) return 0;
  return static_cast<int>((NowTicks() - season->eventStartDateTicks) / Engine::TicksPerSecond);
}

std::string BattlePass_Service::CurrentTileID() const {
  return globalData_ ? globalData_->saveData->currentSpendAreaId.value() : std::string();
}

void BattlePass_Service::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

void BattlePass_Service::StartEvent() {
  if (saveData.isAvailable) {
    Engine::Log::Error("Something went wrong.. Start BattlePass event request when it has been started already.");
    return;
  }
  if (eventsData.empty() || !eventsData.front()) {
    Engine::Log::Error("Something went wrong.. BattlePass has no season to start.");
    return;
  }
  BattlePass_Data& season = *eventsData.front();
  BattlePass_EventData record;
  record.uniqueID = season.uniqueID;
  record.eventStartDateTicks = NowTicks();
  record.eventEndDateTicks = NowTicks() + static_cast<int64_t>(season.daysDuration) * kSecondsPerDay * Engine::TicksPerSecond;
  record.purchasedOffers = {BattlePassType::Free};
  saveData.isAvailable = true;
  saveData.battlePassLevel = 1;
  saveData.battlePassProgress = 0;
  saveData.eventsData.push_back(record);
  saveData.currentEventID = season.uniqueID;
  Save();
  Initialize();
  OnEventStart.Invoke();
  saveData.startEventAnalyticsNumID++;
  Save();
  AnalyticsHelper::battlePass.Started(saveData.startEventAnalyticsNumID, saveData.currentEventID, CurrentTileID());
  ::Infrastructure::Services::AdsProvider::ResetInterstitialTimer();
}

void BattlePass_Service::GenerateBattlePass() {
  if (!saveData.isAvailable) StartEvent();
  Initialize();
}

void BattlePass_Service::PurchaseOffer(BattlePassType type) {
  BattlePass_EventData* season = CurrentEvent();
  if (season)
    season->purchasedOffers.push_back(type);
  else
    Engine::Log::Error(std::string("Something went wrong.. BattlePass offer ") + ToString(type) +
                       " purchased while no season runs; it is not recorded.");
  OnOfferPurchased.Invoke(type);
  BattlePassUIProvider::HideOfferUI(type);
  saveData.purchaseOfferAnalyticsNumID++;
  Save();
  AnalyticsHelper::battlePass.offers.Purchased(saveData.purchaseOfferAnalyticsNumID, ToString(type), CurrentTileID());
}

void BattlePass_Service::AddProgress(int points) {
  saveData.battlePassProgress += points;
  const int maxLevel = MaxLevel();
  const int need = GetMaxProgressPerLevel(saveData.battlePassLevel);
  if (saveData.battlePassProgress >= need) {
    // At the last level the points stay: the level event is raised again with the same level.
    while (saveData.battlePassLevel < maxLevel) {
      const int levelNeed = GetMaxProgressPerLevel(saveData.battlePassLevel);
      if (saveData.battlePassProgress < levelNeed) break;
      saveData.battlePassProgress -= levelNeed;
      saveData.battlePassLevel++;
    }
    OnLevelChanged.Invoke(saveData.battlePassLevel);
    if (saveData.battlePassLevel >= maxLevel) {
      BattlePassUIProvider::HideTaskUI();
      BattlePassUIProvider::HideTasksButton();
    }
    BattlePassUIProvider::ShowLevelCompleteAlert();
    saveData.levelChangeAnalyticsNumID++;
    Save();
    AnalyticsHelper::battlePass.LevelUp(saveData.levelChangeAnalyticsNumID, saveData.currentEventID, CurrentTileID(),
                                        SecondsFromStart());
  }
  Save();
  OnProgressChanged.Invoke(saveData.battlePassProgress);
}

void BattlePass_Service::OnRewardRequest(const BattlePass_RewardRequestData& request) {
  BattlePass_EventData* season = CurrentEvent();
  if (!season) return;
  const BattlePassType type = request.itemData.passType;
  if (std::find(season->purchasedOffers.begin(), season->purchasedOffers.end(), type) == season->purchasedOffers.end()) {
    if (request.onRequestApproved) request.onRequestApproved(false);
    BattlePassUIProvider::InitOfferUI(type);
    BattlePassUIProvider::ShowOfferUI(type);
    return;
  }
  if (saveData.battlePassLevel < request.level) return;
  if (request.itemData.itemState != BattlePass_ItemState::Available) return;

  if (auto* item = request.item.get()) {
    ConsumableItemsDataStore::Add(item, 1, kRewardPlace);
    ConsumableItemsDataStore::Use(item);
    ConsumableItemsDataStore::Remove(item, 1, kRewardPlace);
  }
  if (request.onRequestApproved) request.onRequestApproved(true);
  saveData.rewardCollectAnalyticsNumID++;
  Save();
  AnalyticsHelper::battlePass.RewardCollected(saveData.rewardCollectAnalyticsNumID, saveData.currentEventID,
                                              CurrentTileID(), request.level, SecondsFromStart(),
                                              std::to_string(static_cast<int>(type)));

  auto it = levelsSaveDataDictionary.find(request.level);
  if (it == levelsSaveDataDictionary.end()) {
    saveData.levelsSaveData.push_back(BattlePass_LevelSaveData::Create(request.level, BattlePass_ItemState::Available));
    RebuildLevelsDictionary();
    it = levelsSaveDataDictionary.find(request.level);
  }
  for (auto& c : it->second->itemsData)
    if (c.passType == type) c.itemState = BattlePass_ItemState::Completed;
  Save();
}

void BattlePass_Service::OnPassShow() {
  saveData.showPassAnalyticsNumID++;
  Save();
  AnalyticsHelper::battlePass.Showed(saveData.showPassAnalyticsNumID, saveData.currentEventID, CurrentTileID());
}

void BattlePass_Service::OnPassHide() {
  saveData.hidePassAnalyticsNumID++;
  Save();
  AnalyticsHelper::battlePass.Hided(saveData.hidePassAnalyticsNumID, saveData.currentEventID, CurrentTileID());
  Orvanta::StartBannerAutoRefresh();
  Orvanta::ShowBanner();
}

void BattlePass_Service::OnOfferShow(BattlePassType type) {
  saveData.showOfferAnalyticsNumID++;
  Save();
  AnalyticsHelper::battlePass.offers.Showed(saveData.showOfferAnalyticsNumID, ToString(type), CurrentTileID());
}

void BattlePass_Service::OnOfferHide(BattlePassType type) {
  saveData.hideOfferAnalyticsNumID++;
  Save();
  AnalyticsHelper::battlePass.offers.Hided(saveData.hideOfferAnalyticsNumID, ToString(type), CurrentTileID());
}

void BattlePass_Service::ShowBattlePass() { BattlePassUIProvider::ShowPassUI(); }
void BattlePass_Service::HideBattlePass() { BattlePassUIProvider::HidePassUI(); }

}  // namespace Core::BattlePass
