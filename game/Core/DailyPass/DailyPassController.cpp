#include "game/Core/DailyPass/DailyPassController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"
#include "game/Extensions/Extensions.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Saves/ValueRange.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"

namespace Core::DailyPass {

using ::Core::ConsumableItems::ConsumableItemsDataStore;
using ::Core::Infrastructure::CoroutineRunner;
using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::DailyPassUIProvider;
using ::Core::UI::Providers::StepsTutorialUIProvider;
using ::Infrastructure::Analytics::AnalyticsHelper;
using ::Infrastructure::Services::Service;

DailyPassController::~DailyPassController() {
  showAttemptCall_.Kill();
  for (const auto& routine : routines_) CoroutineRunner::StopRoutine(routine);
  DailyPassUIProvider::OnMainWindowFirstShow.RemoveAll(this);
  DailyPassUIProvider::OnMainWindowShow.RemoveAll(this);
  DailyPassUIProvider::OnMainWindowHide.RemoveAll(this);
  DailyPassUIProvider::OnIntroWindowHide.RemoveAll(this);
  StepsTutorialUIProvider::StepsTutorial_Hide.RemoveAll(this);
  ::Core::Businesses::SpendArea::OnComplete_static.RemoveAll(this);
  StopCounting();
}

// ---- creation ----

void DailyPassController::OnServiceCreated() {
  Service::SetTo(currencyDataStore);
  Service::SetTo(globalData);
  Service::SetTo(userTimeTracker);
  savableTimer = std::make_unique<::Core::Helpers::SavableTimer>(&CoroutineRunner::Instance(), uniqueID + "Timer");
  savableTimer->OnComplete.Add(this, &DailyPassController::Timer_OnComplete);
  ReadRemoteData();
  if (!showAfterArea) {
    // Without the area that opens it there is nothing to wait for; the saved pass is left as it is.
    Engine::Log::Warning("<color=red>Something went wrong.. DailyPassData names no known spend area (\"" +
                         remoteData.firstShowAfterArea + "\"); the daily pass stays off.</color>");
    return;
  }
  Load();
  if (localSaveData.isGeneratedData) {
    const std::string id = localSaveData.generatedData ? localSaveData.generatedData->dataID : std::string();
    for (const auto& data : possibleDailyPassDatas)
      if (data && data->uniqueID == id) {
        currentDailyPassData = data;
        break;
      }
    const bool levelsMatch = currentDailyPassData && localSaveData.generatedData &&
                             !localSaveData.generatedData->generatedLevels.empty() &&
                             localSaveData.generatedData->generatedLevels.size() == currentDailyPassData->passLevels.size();
    if (!levelsMatch) {
      // A pass whose content is gone cannot be shown or counted; it ends as if its time had run out.
      Engine::Log::Warning("<color=red>Something went wrong.. the saved daily pass \"" + id +
                           "\" has no matching content; it is closed.</color>");
      currentDailyPassData = {};
      savableTimer->Complete();
    } else {
      RepairSavedLevel();
      if (savableTimer->HasSavedTimer())
        savableTimer->StartSavedTimer();
      else
        savableTimer->Start(remoteData.workTime_seconds, true);
    }
  }
  DailyPassUIProvider::OnMainWindowFirstShow.Add(this, &DailyPassController::MainWindow_OnFirstShow);
  DailyPassUIProvider::OnMainWindowShow.Add(this, &DailyPassController::MainWindow_OnShow);
  DailyPassUIProvider::OnMainWindowHide.Add(this, &DailyPassController::MainWindow_OnHide);
  Engine::Ptr<DailyPassController> self(this);
  showAttemptCall_ = Engine::Tweening::DOVirtual::DelayedCall(
      kShowAttemptDelay,
      [self] {
        if (self) self->ShowAttempt();
      },
      true);
}

void DailyPassController::ReadRemoteData() {
  remoteData = RemoteData{};
  const auto& json = Orvanta::remoteConfig().DailyPassData;
  if (json && !json->empty()) {
    if (!Engine::Json::Parse(*json, "DailyPassData"))
      Engine::Log::Error("<color=red>Something went wrong.. DailyPassData could not be read; the defaults are used.</color>");
    else
      remoteData.SetJson(*json, remoteData);
  }
  FindTargetSpendArea(remoteData.firstShowAfterArea);
}

// ---- saves ----

void DailyPassController::Load() {
  localSaveData = LocalPassSaveData{};
  globalSaveData = GlobalPassSaveData{};
  if (showAfterArea) targetSpendAreaSaveData = SaveLoadSystem::Load<TargetSpendAreaSaveData>(showAfterArea->uniqueID);
  globalSaveData = SaveLoadSystem::Load<GlobalPassSaveData>(uniqueID + "GlobalData");
  if (Engine::PlayerPrefs::HasKey(uniqueID)) {
    if (auto saved = Engine::GeneralJson::Deserialize<LocalPassSaveData>(Engine::PlayerPrefs::GetString(uniqueID)))
      localSaveData = std::move(*saved);
    else
      Engine::Log::Error("<color=red>Something went wrong.. the daily pass record \"" + uniqueID +
                         "\" could not be read; the defaults are used.</color>");
  }
}

void DailyPassController::Save(const std::string& key) {
  Engine::PlayerPrefs::SetString(key, Engine::GeneralJson::Serialize(localSaveData));
  SaveLoadSystem::ForceSave();
  SaveLoadSystem::Save(key + "GlobalData", globalSaveData);
}

void DailyPassController::Clear() {
  SaveLoadSystem::Clear(uniqueID + "GlobalData");
  SaveLoadSystem::Clear(uniqueID);
}

// A saved level outside the pass would index past its levels; the last collected level stands for
// it, so nothing collected is paid again and nothing uncollected is skipped.
void DailyPassController::RepairSavedLevel() {
  const auto& levels = localSaveData.generatedData->generatedLevels;
  int lastCollected = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].isCollected) lastCollected = static_cast<int>(i);
  ::Core::Infrastructure::Saves::KeepInRange(::Core::Infrastructure::Saves::SavedSource(uniqueID), "currentLevel",
                                             localSaveData.currentLevel, 0, LevelCount() - 1, lastCollected);
}

// ---- queries ----

int DailyPassController::LevelCount() const {
  return localSaveData.generatedData ? static_cast<int>(localSaveData.generatedData->generatedLevels.size()) : 0;
}

bool DailyPassController::IsOpenFirstLevel() const {
  const int level = localSaveData.currentLevel;
  if (level >= 1) return true;
  return level >= 0 && level < LevelCount() && localSaveData.generatedData->generatedLevels[static_cast<size_t>(level)].isUnlocked;
}

bool DailyPassController::IsPassComplete() const { return localSaveData.currentLevel >= LevelCount() - 1; }

uint64_t DailyPassController::CurrentTarget() const {
  const int level = localSaveData.currentLevel;
  if (level < 0 || level >= LevelCount()) return 0;
  return localSaveData.generatedData->generatedLevels[static_cast<size_t>(level)].targetCurrencyValue;
}

// The level's multiplier over the saved price of the next spend area, in single precision.
uint64_t DailyPassController::TargetFor(int level) const {
  if (!currentDailyPassData || level < 0 || level >= static_cast<int>(currentDailyPassData->passLevels.size())) return 0;
  const float price = static_cast<float>(globalData->saveData->nextSpendAreaCost.value().value);
  const float target = currentDailyPassData->passLevels[static_cast<size_t>(level)].targetMoneyMultiplier * price;
  const uint64_t whole = target >= static_cast<float>(std::numeric_limits<uint64_t>::max()) ? std::numeric_limits<uint64_t>::max()
                         : target > 0.0f                                                    ? static_cast<uint64_t>(target)
                                                                                            : 0;
  return ::SimpleTypeExtentions::AutoFormatToNumber(whole);
}

std::string DailyPassController::GetPassName() const {
  return currentDailyPassData ? currentDailyPassData->dailyPassName : std::string();
}

float DailyPassController::GetNormalizedLevelProgress() const {
  const uint64_t target = CurrentTarget();
  if (target == 0) return 1.0f;
  return static_cast<float>(localSaveData.collectedCurrency) / static_cast<float>(target);
}

const DailyPassPart* DailyPassController::GetNextReward() const {
  if (!currentDailyPassData || currentDailyPassData->passLevels.empty()) return nullptr;
  const auto& parts = currentDailyPassData->passLevels;
  if (!IsOpenFirstLevel()) return &parts.front();
  const int next = localSaveData.currentLevel + 1;
  if (next < static_cast<int>(parts.size()) - 1) return &parts[static_cast<size_t>(next)];
  return &parts.back();
}

std::string DailyPassController::CurrentTileID() const { return globalData->saveData->currentSpendAreaId.value(); }

int64_t DailyPassController::NowTicks() const { return userTimeTracker->CurrentDateTime().Ticks(); }

int DailyPassController::SecondsFromStart() const {
  return static_cast<int>((NowTicks() - localSaveData.startTime) / Engine::TicksPerSecond);
}

// ---- show attempt and generation ----

void DailyPassController::StartRoutine(Engine::Routine routine) {
  routines_.push_back(CoroutineRunner::StartRoutine(std::move(routine)));
}

void DailyPassController::ShowAttempt() {
  if (localSaveData.isGeneratedData) {
    if (IsPassComplete()) return;
    StartRoutine(ResumeRoutine());
    return;
  }
  if (localSaveData.isShowFirstTutorial) {
    // Only a record kept over a close gets here: the pause between passes applies to it.
    if (NowTicks() >= localSaveData.nextShowTime) GeneratePass();
    return;
  }
  if (!IsCompleteTargetSpendArea()) {
    ::Core::Businesses::SpendArea::OnComplete_static.Add(this, &DailyPassController::SpendArea_OnComplete);
    return;
  }
  StartRoutine(GenerateAtRoutine(NowTicks() + static_cast<int64_t>(remoteData.timeToShowOnTargetAreaPurchased_seconds *
                                                                    static_cast<float>(Engine::TicksPerSecond))));
}

void DailyPassController::SpendArea_OnComplete(::Core::Businesses::SpendArea* area) {
  if (!IsTargetSpendArea(area)) return;
  ::Core::Businesses::SpendArea::OnComplete_static.Remove(this, &DailyPassController::SpendArea_OnComplete);
  StartRoutine(GenerateAtRoutine(NowTicks() + static_cast<int64_t>(remoteData.timeToShowAfterFirstArea_seconds *
                                                                    static_cast<float>(Engine::TicksPerSecond))));
}

Engine::Routine DailyPassController::GenerateAtRoutine(int64_t dueTicks) {
  Engine::WaitUntil due{[this, dueTicks] { return NowTicks() >= dueTicks; }};
  co_await due;
  GeneratePass();
}

Engine::Routine DailyPassController::ResumeRoutine() {
  DailyPassUIProvider::MainWindow_Init(savableTimer.get(), currentDailyPassData.get(), *localSaveData.generatedData);
  co_await Engine::NextFrame{};
  StartCounting();
  SubscribeIntroHide();
  InvokeIntroShow();
  PushProgressViews(0);
}

Engine::Routine DailyPassController::FirstPresentationRoutine() {
  DailyPassUIProvider::MainWindow_Init(savableTimer.get(), currentDailyPassData.get(), *localSaveData.generatedData);
  co_await Engine::NextFrame{};
  Save();
  SubscribeIntroHide();
  InvokeIntroShow();
  PushProgressViews(0);
}

void DailyPassController::GeneratePass() {
  if (!remoteData.isEnable) return;
  localSaveData.collectedCurrency = 0;
  localSaveData.currentLevel = 0;
  currentDailyPassData = ::Extensions::GetRandom(possibleDailyPassDatas);
  if (!currentDailyPassData || currentDailyPassData->passLevels.empty()) {
    Engine::Log::Warning("<color=red>Something went wrong.. there is no daily pass content with levels; no pass is made.</color>");
    currentDailyPassData = {};
    return;
  }
  DailyPassGeneratedData generated;
  generated.dataID = currentDailyPassData->uniqueID;
  localSaveData.generatedData = generated;
  for (size_t i = 0; i < currentDailyPassData->passLevels.size(); ++i) {
    DailyPassGeneratedData::Level level;
    level.targetCurrencyValue = TargetFor(static_cast<int>(i));
    localSaveData.generatedData->generatedLevels.push_back(level);
  }
  AnalyticsHelper::dailyPass.Started(globalSaveData.startedAnalyticsNumID++, currentDailyPassData->uniqueID, CurrentTileID());
  Save();
  FirstShowPassUI();
  StartCounting();
  localSaveData.isGeneratedData = true;
  localSaveData.startTime = NowTicks();
  savableTimer->Start(remoteData.workTime_seconds, true);
  Save();
  ::Infrastructure::Services::AdsProvider::ResetInterstitialTimer();
}

void DailyPassController::FirstShowPassUI() {
  if (localSaveData.generatedData) StartRoutine(FirstPresentationRoutine());
}

// ---- windows ----

void DailyPassController::SubscribeIntroHide() {
  DailyPassUIProvider::OnIntroWindowHide.Remove(this, &DailyPassController::IntroWindow_OnHide);
  DailyPassUIProvider::OnIntroWindowHide.Add(this, &DailyPassController::IntroWindow_OnHide);
}

void DailyPassController::InvokeIntroShow() {
  if (!localSaveData.generatedData) return;
  DailyPassUIProvider::IntroWindow_Init(currentDailyPassData.get(), *localSaveData.generatedData, savableTimer.get());
  DailyPassUIProvider::IntroWindow_Show();
}

void DailyPassController::InvokeIntroHide(CloseState state) { DailyPassUIProvider::IntroWindow_Hide(state); }

void DailyPassController::IntroWindow_OnHide(CloseState state) {
  DailyPassUIProvider::OnIntroWindowHide.Remove(this, &DailyPassController::IntroWindow_OnHide);
  if (state == CloseState::Next) {
    ShowMainUI();
    return;
  }
  InvokeShowProgressUI();
  InvokeShowButtonUI();
  PushProgressViews(0);
}

void DailyPassController::ShowMainUI() {
  if (!localSaveData.generatedData) return;
  if (localSaveData.isShowFirstTutorial) {
    DailyPassUIProvider::MainWindow_Show(localSaveData.currentLevel);
    return;
  }
  StepsTutorialUIProvider::StepsTutorial_Hide.Remove(this, &DailyPassController::StepsTutorial_OnHide);
  StepsTutorialUIProvider::StepsTutorial_Hide.Add(this, &DailyPassController::StepsTutorial_OnHide);
  localSaveData.isShowFirstTutorial = true;
  Save();
  if (!StepsTutorialUIProvider::Instance || !currentDailyPassData) {
    // Without the steps window the tutorial cannot show; the pass opens rather than waiting on it.
    StepsTutorial_OnHide();
    return;
  }
  StepsTutorialUIProvider::Init(currentDailyPassData->firstTutorialData);
  StepsTutorialUIProvider::Show();
}

void DailyPassController::StepsTutorial_OnHide() {
  StepsTutorialUIProvider::StepsTutorial_Hide.Remove(this, &DailyPassController::StepsTutorial_OnHide);
  DailyPassUIProvider::MainWindow_FirstShow();
}

void DailyPassController::MainWindow_OnFirstShow() {
  if (!currentDailyPassData) return;
  AnalyticsHelper::dailyPass.Showed(localSaveData.showedAnalyticsNumID++, currentDailyPassData->uniqueID, CurrentTileID());
  Save();
}

void DailyPassController::MainWindow_OnShow() {
  if (!currentDailyPassData) return;
  AnalyticsHelper::dailyPass.Showed(localSaveData.showedAnalyticsNumID++, currentDailyPassData->uniqueID, CurrentTileID());
  Save();
  InvokeHideProgressUI();
  InvokeHideButtonUI();
}

void DailyPassController::MainWindow_OnHide() {
  if (!currentDailyPassData) return;
  AnalyticsHelper::dailyPass.Hided(localSaveData.hidedAnalyticsNumID++, currentDailyPassData->uniqueID, CurrentTileID());
  Save();
  InvokeShowProgressUI();
  InvokeShowButtonUI();
}

void DailyPassController::InvokeShowProgressUI() {
  if (!localSaveData.generatedData || IsPassComplete()) return;
  DailyPassUIProvider::ProgressWindow_Init(savableTimer.get());
  DailyPassUIProvider::ProgressWindow_UpdateLevel(localSaveData.collectedCurrency, CurrentTarget());
  DailyPassUIProvider::ProgressWindow_Show();
}

void DailyPassController::InvokeShowButtonUI() {
  DailyPassUIProvider::OnScreenButtonUI_Show();
  DailyPassUIProvider::OnScreenButtonUI_UpdateLevel(localSaveData.currentLevel, localSaveData.collectedCurrency, CurrentTarget());
}

void DailyPassController::InvokeHideProgressUI() { DailyPassUIProvider::ProgressWindow_Hide(); }

void DailyPassController::InvokeHideButtonUI() { DailyPassUIProvider::OnScreenButtonUI_Hide(); }

void DailyPassController::PushProgressViews(uint64_t oldValue) {
  DailyPassUIProvider::AllWindow_UpdateFillProgress(oldValue, lastAddedValue, localSaveData.collectedCurrency);
  DailyPassUIProvider::AllWindow_UpdateLevel(localSaveData.currentLevel, localSaveData.collectedCurrency, CurrentTarget());
}

// ---- counting money ----

void DailyPassController::StartCounting() {
  if (!currencyDataStore) return;
  currencyDataStore->OnCurrencyValueAdded.Remove(this, &DailyPassController::CurrencyDataStore_OnCurrencyValueAdded);
  currencyDataStore->OnCurrencyValueAdded.Add(this, &DailyPassController::CurrencyDataStore_OnCurrencyValueAdded);
  isCounting_ = true;
}

void DailyPassController::StopCounting() {
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueAdded.Remove(this, &DailyPassController::CurrencyDataStore_OnCurrencyValueAdded);
  isCounting_ = false;
}

void DailyPassController::CurrencyDataStore_OnCurrencyValueAdded(CurrencyType type, uint64_t amount, const std::string&) {
  if (type != CurrencyType::BlueMoney || !localSaveData.generatedData) return;
  const uint64_t room = std::numeric_limits<uint64_t>::max() - localSaveData.collectedCurrency;
  localSaveData.collectedCurrency += std::min(amount, room);
  Save();
  lastAddedValue = amount;
  CheckLevel();
}

void DailyPassController::CheckLevel() {
  auto& levels = localSaveData.generatedData->generatedLevels;
  const int last = LevelCount() - 1;
  auto& collected = localSaveData.collectedCurrency;
  if (collected < CurrentTarget()) {
    PushProgressViews(collected >= lastAddedValue ? collected - lastAddedValue : 0);
    return;
  }
  std::vector<DailyPassPart> rewards;
  while (collected >= CurrentTarget() && localSaveData.currentLevel < last) {
    const uint64_t oldValue = collected;
    int& level = localSaveData.currentLevel;
    DailyPassUIProvider::AllWindow_UpdateLevelState(level, true, true, false, level == last);
    collected -= CurrentTarget();
    if (IsOpenFirstLevel()) ++level;
    auto& entry = levels[static_cast<size_t>(level)];
    entry.targetCurrencyValue = TargetFor(level);
    entry.isCollected = true;
    entry.isUnlocked = true;
    rewards.push_back(currentDailyPassData->passLevels[static_cast<size_t>(level)]);
    Save();
    DailyPassUIProvider::AllWindow_UpdateLevelState(level, true, true, true, level == last);
    PushProgressViews(oldValue);
    if (IsPassComplete()) {
      StopCounting();
      InvokeHideProgressUI();
      InvokeHideButtonUI();
      break;
    }
  }
  if (rewards.empty()) return;
  DailyPassUIProvider::RewardWindow_Init(rewards);
  DailyPassUIProvider::RewardWindow_Show();
  for (const auto& part : rewards) GrantReward(part);
}

void DailyPassController::GrantReward(const DailyPassPart& part) {
  AnalyticsHelper::dailyPass.RewardCollected(localSaveData.rewardCollectedAnalyticsNumID++, currentDailyPassData->uniqueID,
                                             CurrentTileID(), localSaveData.currentLevel, SecondsFromStart());
  Save();
  if (!part.reward) return;
  ConsumableItemsDataStore::Add(part.reward.get(), 1, "");
  ConsumableItemsDataStore::Use(part.reward.get());
  ConsumableItemsDataStore::Remove(part.reward.get(), 1, "");
}

// ---- closing ----

void DailyPassController::Timer_OnComplete(::Core::Helpers::Timer*, Engine::TimeSpan) { ClosePass(); }

void DailyPassController::ClosePass() {
  savableTimer->OnComplete.Remove(this, &DailyPassController::Timer_OnComplete);
  AnalyticsHelper::dailyPass.Finished(globalSaveData.finishedAnalyticsNumID++,
                                      currentDailyPassData ? currentDailyPassData->uniqueID
                                      : localSaveData.generatedData ? localSaveData.generatedData->dataID
                                                                    : std::string(),
                                      localSaveData.currentLevel);
  StopCounting();
  // The closing hides the introduction; its Cancel must not bring the panel back.
  DailyPassUIProvider::OnIntroWindowHide.Remove(this, &DailyPassController::IntroWindow_OnHide);
  DailyPassUIProvider::MainWindow_Hide();
  InvokeHideProgressUI();
  InvokeHideButtonUI();
  InvokeIntroHide(CloseState::Cancel);
  localSaveData = LocalPassSaveData{};
  localSaveData.nextShowTime = NowTicks() + static_cast<int64_t>(remoteData.delayBetweenPass) * Engine::TicksPerSecond;
  Save();
}

}  // namespace Core::DailyPass
