#pragma once
// The season pass: starts and times a season, keeps its level, points, claimed cells and bought
// tracks in one record, grants claimed rewards and reports to the pass screens and to analytics.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class GlobalData;
class UserTimeTracker;
}  // namespace Infrastructure::Services
namespace Core::IAP {
class IAPProvider;
}

namespace Core::BattlePass {

class BattlePass_RemoteData : public ::Core::Infrastructure::Saves::RemoteData<BattlePass_RemoteData> {
 public:
  bool isBattlePassEnabled = true;
  std::string firstShowAfterSpendArea = "C1_SA_room_6";
  int firstShowDelayInSeconds = 60;
  int showAtStartDelayInSeconds = 160;
  int waitPlayerOpenPassInSeconds = 120;
  int refreshTasksCost = 20;
  int refreshTaskIntervalInMinutes = 1440;
  ENGINE_JSON_FIELDS(BattlePass_RemoteData, isBattlePassEnabled, firstShowAfterSpendArea, firstShowDelayInSeconds,
                     showAtStartDelayInSeconds, waitPlayerOpenPassInSeconds, refreshTasksCost,
                     refreshTaskIntervalInMinutes)
};

class BattlePass_Service : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct SaveData {
    bool isAvailable = false;
    std::string currentEventID;
    int battlePassLevel = 1;
    int battlePassProgress = 0;
    std::vector<BattlePass_LevelSaveData> levelsSaveData;
    std::vector<BattlePass_EventData> eventsData;
    int startEventAnalyticsNumID = 0;
    int showPassAnalyticsNumID = 0;
    int hidePassAnalyticsNumID = 0;
    int levelChangeAnalyticsNumID = 0;
    int rewardCollectAnalyticsNumID = 0;
    int showOfferAnalyticsNumID = 0;
    int hideOfferAnalyticsNumID = 0;
    int purchaseOfferAnalyticsNumID = 0;
    ENGINE_JSON_FIELDS(SaveData, isAvailable, currentEventID, battlePassLevel, battlePassProgress, levelsSaveData,
                       eventsData, startEventAnalyticsNumID, showPassAnalyticsNumID, hidePassAnalyticsNumID,
                       levelChangeAnalyticsNumID, rewardCollectAnalyticsNumID, showOfferAnalyticsNumID,
                       hideOfferAnalyticsNumID, purchaseOfferAnalyticsNumID)
  };

  ~BattlePass_Service() override;

  std::string uniqueID = "battle_pass_service";
  // Authored seasons; only the first is ever started.
  std::vector<Engine::Ptr<BattlePass_Data>> eventsData;
  SaveData saveData;
  BattlePass_RemoteData remoteData;
  std::map<std::string, BattlePass_Data*> eventsDataDictionary;
  std::map<int, BattlePass_LevelSaveData*> levelsSaveDataDictionary;
  uint64_t premiumPassTotalGemsReward = 0;
  uint64_t elitePassTotalGemsReward = 0;

  Engine::Event<int> OnProgressChanged;
  Engine::Event<int> OnLevelChanged;
  Engine::Event<> OnEventStart;
  Engine::Event<> OnEventEnd;
  Engine::Event<bool> OnInitialized;
  Engine::Event<BattlePassType> OnOfferPurchased;

  void OnServiceCreated() override;

  int CurrentLevel() const { return saveData.battlePassLevel; }
  int CurrentProgress() const { return saveData.battlePassProgress; }
  bool IsAvailable() const { return saveData.isAvailable; }
  int MaxLevel() const;
  const BattlePass_RemoteData& RemoteData() const { return remoteData; }
  BattlePass_Data* CurrentData() const { return currentData_; }
  void SetCurrentData(BattlePass_Data* data) { currentData_ = data; }
  ::Core::Helpers::SavableTimer* Timer() const { return timer_.get(); }
  void SetTimer(std::unique_ptr<::Core::Helpers::SavableTimer> timer);
  int FirstShowDelay() const { return firstShowDelay_; }
  void SetFirstShowDelay(int seconds) { firstShowDelay_ = seconds; }

  // The running season's cards; none without a season.
  const ::Core::UI::StepsTutorialData* StepsTutorialData() const {
    return currentData_ ? &currentData_->stepsTutorialData : nullptr;
  }
  const BattlePass_LevelData* GetLevelData(int level) const;
  int GetMaxProgressPerLevel(int level) const;
  BattlePass_LevelSaveData GetLevelSaveData(int level) const;
  bool HasPurchasedOffer(BattlePassType type) const;
  bool HasAlertStatus() const;
  uint64_t GetGemsRewardsTotalValue(BattlePassType type) const;
  std::string GetRemoteJson() const { return remoteData.GetJson(); }

  void StartEvent();
  void GenerateBattlePass();
  void PurchaseOffer(BattlePassType type);
  void AddProgress(int points);
  void CalculatePassRewards();
  void Save();
  void ShowBattlePass();
  void HideBattlePass();

 private:
  void Initialize();
  void SetupTimer();
  void Timer_OnComplete();
  void EndEvent();
  void ReadRemoteData();
  void RebuildLevelsDictionary();
  void RepairSavedLevel();
  void Subscribe();
  void Unsubscribe();
  uint64_t CalculateTotal(size_t itemIndex) const;
  BattlePass_EventData* CurrentEvent();
  const BattlePass_EventData* CurrentEvent() const;
  int SecondsFromStart() const;
  int64_t NowTicks() const;
  std::string CurrentTileID() const;

  void OnRewardRequest(const BattlePass_RewardRequestData& request);
  void OnPassShow();
  void OnPassHide();
  void OnOfferShow(BattlePassType type);
  void OnOfferHide(BattlePassType type);

  ::Infrastructure::Services::UserTimeTracker* userTimeTracker_ = nullptr;
  ::Infrastructure::Services::GlobalData* globalData_ = nullptr;
  ::Core::IAP::IAPProvider* iapProvider_ = nullptr;
  BattlePass_Data* currentData_ = nullptr;
  std::unique_ptr<::Core::Helpers::SavableTimer> timer_;
  int firstShowDelay_ = 0;
  bool subscribed_ = false;
};

}  // namespace Core::BattlePass
