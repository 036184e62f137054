#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenButtonUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenProgressUI.h"
#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"

namespace Core::UI::Providers {

using namespace ::Core::UI::DailyPass;

DailyPassUIProvider::~DailyPassUIProvider() {
  if (Instance == this) Instance = nullptr;
}

// ---- main window ----

void DailyPassUIProvider::MainWindow_Init(SavableTimer* savableTimer, const Content* currentDailyPassData,
                                          const Generated& generatedDailyPassData) {
  if (!Instance) return;
  auto window = SpawnWindow<DailyPass_MainUI>(Instance->dailyPass_MainUIPrefab, Instance->generalOrder);
  if (!window) return;
  Instance->spawnedDailyPass_MainUI = window;
  window->Init(savableTimer, currentDailyPassData, generatedDailyPassData);
}

// The turn shows whichever main window is the newest then. Without a window nothing is queued: an
// entry nobody can show would hold the chain, and the hide that would clear it needs a window.
void DailyPassUIProvider::QueueMain(bool first, int currentLevel) {
  InvokeAddToChain(
      kMainInternalOrder, &dailyPass_MainUIPrefab,
      [this, first, currentLevel] {
        OnShow();
        if (first) {
          OnMainWindowFirstShow.Invoke();
          if (spawnedDailyPass_MainUI) spawnedDailyPass_MainUI->FirstShow();
        } else {
          if (spawnedDailyPass_MainUI) spawnedDailyPass_MainUI->Show(currentLevel);
          OnMainWindowShow.Invoke();
        }
      },
      [this] {
        if (spawnedDailyPass_MainUI) spawnedDailyPass_MainUI->Interrupted();
      },
      nullptr);
}

void DailyPassUIProvider::MainWindow_FirstShow() {
  if (Instance && Instance->spawnedDailyPass_MainUI) Instance->QueueMain(true, 0);
}

void DailyPassUIProvider::MainWindow_Show(int currentLevel) {
  if (Instance && Instance->spawnedDailyPass_MainUI) Instance->QueueMain(false, currentLevel);
}

// The window stays for later shows. A window not on screen (a pass closing while its window was
// never opened, or waits its turn) is only taken from the chain: a hide event for it would report
// a close the player never made.
void DailyPassUIProvider::MainWindow_Hide() {
  if (!Instance || !Instance->spawnedDailyPass_MainUI) return;
  auto& self = *Instance;
  if (!self.spawnedDailyPass_MainUI->IsShown()) {
    self.OnHide();
    self.InvokeClearFromChain(&self.dailyPass_MainUIPrefab);
    return;
  }
  self.spawnedDailyPass_MainUI->Hide();
  self.OnHide();
  OnMainWindowHide.Invoke();
  self.InvokeClearFromChain(&self.dailyPass_MainUIPrefab);
}

void DailyPassUIProvider::MainWindow_UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel,
                                                      bool isMaxLevel) {
  if (Instance && Instance->spawnedDailyPass_MainUI)
    Instance->spawnedDailyPass_MainUI->UpdateLevelState(level, isCollected, isUnlocked, isCurrentLevel, isMaxLevel);
}

void DailyPassUIProvider::MainWindow_UpdateFillProgress(uint64_t oldValue, uint64_t addValue, uint64_t newValue) {
  if (Instance && Instance->spawnedDailyPass_MainUI)
    Instance->spawnedDailyPass_MainUI->UpdateFillProgress(oldValue, addValue, newValue);
}

void DailyPassUIProvider::MainWindow_UpdateLevel(int, uint64_t collectedValue, uint64_t targetValue) {
  if (Instance && Instance->spawnedDailyPass_MainUI) Instance->spawnedDailyPass_MainUI->UpdateCurrency(collectedValue, targetValue);
}

// ---- introduction ----

void DailyPassUIProvider::IntroWindow_Init(const Content* currentDailyPassData, const Generated& generatedDailyPassData,
                                           Timer* timer) {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedDailyPass_IntroductionUI)
    self.spawnedDailyPass_IntroductionUI =
        SpawnWindow<DailyPass_IntroductionUI>(self.dailyPass_IntroductionUIPrefab, self.generalOrder);
  if (self.spawnedDailyPass_IntroductionUI)
    self.spawnedDailyPass_IntroductionUI->Init(currentDailyPassData, generatedDailyPassData, timer);
}

void DailyPassUIProvider::IntroWindow_Show() {
  if (!Instance || !Instance->spawnedDailyPass_IntroductionUI) return;
  auto* self = Instance;
  self->InvokeAddToChain(
      kIntroInternalOrder, &self->dailyPass_IntroductionUIPrefab,
      [self] {
        self->OnShow();
        if (self->spawnedDailyPass_IntroductionUI) self->spawnedDailyPass_IntroductionUI->Show();
        OnIntroWindowShow.Invoke();
      },
      [self] {
        if (self->spawnedDailyPass_IntroductionUI) self->spawnedDailyPass_IntroductionUI->Interrupted();
      },
      nullptr);
}

// The close is reported at once; the window goes when its exit animation ends.
void DailyPassUIProvider::IntroWindow_Hide(CloseState cancel) {
  if (!Instance || !Instance->spawnedDailyPass_IntroductionUI) return;
  auto* self = Instance;
  Engine::Ptr<DailyPass_IntroductionUI> window = self->spawnedDailyPass_IntroductionUI;
  window->Hide([self, window] { Despawn(self->spawnedDailyPass_IntroductionUI, window.get()); });
  OnIntroWindowHide.Invoke(cancel);
  self->InvokeClearFromChain(&self->dailyPass_IntroductionUIPrefab);
  self->OnHide();
}

void DailyPassUIProvider::IntroWindow_UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue) {
  if (Instance && Instance->spawnedDailyPass_IntroductionUI)
    Instance->spawnedDailyPass_IntroductionUI->UpdateLevel(levelIndex, collectedValue, targetValue);
}

// ---- rewards ----

void DailyPassUIProvider::RewardWindow_Init(const std::vector<DailyPassPart>& rewards) {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedDailyPass_RewardUI)
    self.spawnedDailyPass_RewardUI = SpawnWindow<DailyPass_RewardUI>(self.dailyPass_RewardUIPrefab, self.generalOrder);
  if (self.spawnedDailyPass_RewardUI) self.spawnedDailyPass_RewardUI->Init(rewards);
}

void DailyPassUIProvider::RewardWindow_Show() {
  if (!Instance || !Instance->spawnedDailyPass_RewardUI) return;
  auto* self = Instance;
  self->rewardShowQueued_ = true;
  self->InvokeAddToChain(
      kRewardInternalOrder, &self->dailyPass_RewardUIPrefab,
      [self] {
        self->OnShow();
        if (self->spawnedDailyPass_RewardUI) self->spawnedDailyPass_RewardUI->Show();
      },
      [self] {
        if (self->spawnedDailyPass_RewardUI) self->spawnedDailyPass_RewardUI->Interrupted();
      },
      nullptr);
}

void DailyPassUIProvider::RewardWindow_Hide() {
  if (!Instance || !Instance->spawnedDailyPass_RewardUI) return;
  auto* self = Instance;
  Engine::Ptr<DailyPass_RewardUI> window = self->spawnedDailyPass_RewardUI;
  self->rewardShowQueued_ = false;
  // Rewards granted during the fade-out wait for a turn another popup may hold: the window stays
  // for it, hidden, instead of leaving that turn nothing to show.
  window->Hide([self, window] {
    if (!self->rewardShowQueued_) Despawn(self->spawnedDailyPass_RewardUI, window.get());
  });
  self->InvokeClearFromChain(&self->dailyPass_RewardUIPrefab);
  self->OnHide();
}

// ---- HUD progress panel and button ----

void DailyPassUIProvider::ProgressWindow_Init(Timer* timer) {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedDailyPass_OnScreenProgressUI)
    self.spawnedDailyPass_OnScreenProgressUI = SpawnOnScreen<DailyPass_OnScreenProgressUI>(self.dailyPass_OnScreenProgressUIUIPrefab);
  if (self.spawnedDailyPass_OnScreenProgressUI) self.spawnedDailyPass_OnScreenProgressUI->Init(timer);
}

void DailyPassUIProvider::ProgressWindow_Show() {
  if (Instance && Instance->spawnedDailyPass_OnScreenProgressUI) Instance->spawnedDailyPass_OnScreenProgressUI->Show();
}

// The panel never queues; the clear only tells the chain it is gone.
void DailyPassUIProvider::ProgressWindow_Hide() {
  if (!Instance || !Instance->spawnedDailyPass_OnScreenProgressUI) return;
  Instance->spawnedDailyPass_OnScreenProgressUI->Hide();
  Instance->InvokeClearFromChain(&Instance->dailyPass_OnScreenProgressUIUIPrefab);
}

void DailyPassUIProvider::ProgressWindow_UpdateLevel(uint64_t collectedValue, uint64_t targetValue) {
  if (Instance && Instance->spawnedDailyPass_OnScreenProgressUI)
    Instance->spawnedDailyPass_OnScreenProgressUI->UpdateLevel(collectedValue, targetValue);
}

void DailyPassUIProvider::OnScreenButtonUI_Show() {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedDailyPass_OnScreenButtonUI)
    self.spawnedDailyPass_OnScreenButtonUI = SpawnOnScreen<DailyPass_OnScreenButtonUI>(self.dailyPass_OnScreenButtonUIPrefab);
  if (self.spawnedDailyPass_OnScreenButtonUI) self.spawnedDailyPass_OnScreenButtonUI->Show();
}

void DailyPassUIProvider::OnScreenButtonUI_Hide() {
  if (Instance && Instance->spawnedDailyPass_OnScreenButtonUI) Instance->spawnedDailyPass_OnScreenButtonUI->Hide();
}

void DailyPassUIProvider::OnScreenButtonUI_UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue) {
  if (Instance && Instance->spawnedDailyPass_OnScreenButtonUI)
    Instance->spawnedDailyPass_OnScreenButtonUI->UpdateLevel(levelIndex, collectedValue, targetValue);
}

// ---- every view ----

void DailyPassUIProvider::AllWindow_UpdateLevelState(int currentLevel, bool isCollected, bool isUnlocked, bool isCurrentLevel,
                                                     bool isMaxLevel) {
  MainWindow_UpdateLevelState(currentLevel, isCollected, isUnlocked, isCurrentLevel, isMaxLevel);
}

void DailyPassUIProvider::AllWindow_UpdateFillProgress(uint64_t oldValue, uint64_t addValue, uint64_t newValue) {
  MainWindow_UpdateFillProgress(oldValue, addValue, newValue);
}

void DailyPassUIProvider::AllWindow_UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue) {
  MainWindow_UpdateLevel(levelIndex, collectedValue, targetValue);
  IntroWindow_UpdateLevel(levelIndex, collectedValue, targetValue);
  ProgressWindow_UpdateLevel(collectedValue, targetValue);
  OnScreenButtonUI_UpdateLevel(levelIndex, collectedValue, targetValue);
}

}  // namespace Core::UI::Providers
