#pragma once
// The daily pass: once a chosen spend area is complete, a pass of levels is generated from one of
// the authored contents; every unit of main money earned fills the current level, each filled
// level pays its reward at once, and the pass closes when its time is up. A new pass follows at a
// later start of the game.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/Json.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/TargetSpendArea.h"
#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/DailyPass/DailyPassGeneratedData.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Infrastructure::Services {
class GlobalData;
class UserTimeTracker;
}  // namespace Infrastructure::Services

namespace Core::DailyPass {

class DailyPassController : public ::Core::Businesses::TargetSpendAreaService {
 public:
  using CloseState = ::Core::UI::Providers::DailyPassUIProvider::CloseState;
  using CurrencyType = ::Infrastructure::Currencies::CurrencyType;

  struct LocalPassSaveData {
    int showedAnalyticsNumID = 1;
    int hidedAnalyticsNumID = 1;
    int rewardCollectedAnalyticsNumID = 1;
    bool isShowFirstTutorial = false;
    bool isGeneratedData = false;
    uint64_t collectedCurrency = 0;
    int currentLevel = 0;
    int64_t startTime = 0;
    int64_t nextShowTime = 0;
    std::optional<DailyPassGeneratedData> generatedData;
    ENGINE_JSON_FIELDS(LocalPassSaveData, showedAnalyticsNumID, hidedAnalyticsNumID, rewardCollectedAnalyticsNumID,
                       isShowFirstTutorial, isGeneratedData, collectedCurrency, currentLevel, startTime, nextShowTime,
                       generatedData)
  };
  struct GlobalPassSaveData {
    int startedAnalyticsNumID = 1;
    int finishedAnalyticsNumID = 1;
    ENGINE_JSON_FIELDS(GlobalPassSaveData, startedAnalyticsNumID, finishedAnalyticsNumID)
  };
  class RemoteData : public ::Core::Businesses::TargetSpendAreaRemoteData<RemoteData> {
   public:
    bool isEnable = false;
    int workTime_seconds = 1800;
    int delayBetweenPass = 1800;
    ENGINE_JSON_FIELDS(RemoteData, isEnable, firstShowAfterArea, timeToShowAfterFirstArea_seconds,
                       timeToShowOnTargetAreaPurchased_seconds, workTime_seconds, delayBetweenPass)
  };

  static constexpr float kShowAttemptDelay = 5.0f;

  std::string uniqueID = "DailyPassData";
  std::vector<Engine::Ptr<DailyPassData>> possibleDailyPassDatas;
  uint64_t lastAddedValue = 0;
  std::unique_ptr<::Core::Helpers::SavableTimer> savableTimer;
  Engine::Ptr<DailyPassData> currentDailyPassData;
  LocalPassSaveData localSaveData;
  GlobalPassSaveData globalSaveData;
  RemoteData remoteData;

  ~DailyPassController() override;
  void OnServiceCreated() override;
  void Save(const std::string& key) override;
  void Load() override;
  void Clear() override;
  void Save() { Save(uniqueID); }

  // Queries for the windows.
  int GetCurrentLevel() const { return localSaveData.currentLevel; }
  int GetNextLevel() const { return localSaveData.currentLevel + 1; }
  std::string GetPassName() const;
  // Collected over the current target, unclamped; 1 for a target of 0.
  float GetNormalizedLevelProgress() const;
  // The current level is past the first, or the first is unlocked.
  bool IsOpenFirstLevel() const;
  const DailyPassPart* GetNextReward() const;
  bool IsShowTutorial() const { return localSaveData.isShowFirstTutorial; }
  bool IsPassComplete() const;
  // Counting main money toward the levels.
  bool IsCounting() const { return isCounting_; }

  void ShowMainUI();
  void FirstShowPassUI();
  void InvokeShowProgressUI();
  void InvokeShowButtonUI();
  void InvokeHideProgressUI();
  void InvokeHideButtonUI();
  void InvokeIntroShow();
  void InvokeIntroHide(CloseState state);

 private:
  int LevelCount() const;
  uint64_t CurrentTarget() const;
  uint64_t TargetFor(int level) const;
  std::string CurrentTileID() const;
  int SecondsFromStart() const;
  int64_t NowTicks() const;

  void ReadRemoteData();
  void RepairSavedLevel();
  void ShowAttempt();
  void GeneratePass();
  void ClosePass();
  void PushProgressViews(uint64_t oldValue);
  void CheckLevel();
  void GrantReward(const DailyPassPart& part);
  void StartCounting();
  void StopCounting();
  void SubscribeIntroHide();
  void StartRoutine(Engine::Routine routine);

  Engine::Routine ResumeRoutine();
  Engine::Routine FirstPresentationRoutine();
  Engine::Routine GenerateAtRoutine(int64_t dueTicks);

  void CurrencyDataStore_OnCurrencyValueAdded(CurrencyType type, uint64_t amount, const std::string& place);
  void SpendArea_OnComplete(::Core::Businesses::SpendArea* area);
  void IntroWindow_OnHide(CloseState state);
  void MainWindow_OnFirstShow();
  void MainWindow_OnShow();
  void MainWindow_OnHide();
  void StepsTutorial_OnHide();
  void Timer_OnComplete(::Core::Helpers::Timer* timer, Engine::TimeSpan remain);

  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  ::Infrastructure::Services::UserTimeTracker* userTimeTracker = nullptr;
  Engine::Tweening::Tween showAttemptCall_;
  std::vector<Engine::RoutineHandle> routines_;
  bool isCounting_ = false;
};

}  // namespace Core::DailyPass
