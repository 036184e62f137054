#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/DailyPass/DailyPassIntroUI.h"
#include "game/Core/UI/DailyPass/DailyPassMainUI.h"
#include "game/Core/UI/DailyPass/DailyPassOnScreenButtonUI.h"
#include "game/Core/UI/DailyPass/DailyPassProgressUI.h"
#include "game/Core/UI/DailyPass/DailyPassRewardUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

using namespace ::Core::UI::DailyPass;

DailyPassUIProvider::~DailyPassUIProvider() {
  if (Instance == this) Instance = nullptr;
}

template <class Window>
Engine::Ptr<Window> DailyPassUIProvider::Spawn(Engine::Ptr<Window>& slot, const Engine::Template& prefab, const char* what) {
  if (slot) return slot;
  auto object = Engine::Instantiate(prefab);
  slot = object ? object->GetComponent<Window>() : Engine::Ptr<Window>();
  if (!slot) {
    Engine::Log::Error(std::string("DailyPassUIProvider has no ") + what + " template; the window is not made.");
    if (object) Engine::Object::Destroy(object.get());
    return slot;
  }
  slot->Hide();
  UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(slot.get()));
  return slot;
}

template <class Window>
void DailyPassUIProvider::HidePopup(Engine::Ptr<Window>& window, Engine::Template& prefab) {
  if (!window) return;
  const bool wasShown = window->IsShown();
  window->Hide();
  if (wasShown) OnHide();
  clearFromChain_.Invoke(&prefab);
}

// ---- main window ----

void DailyPassUIProvider::MainWindow_Init(Timer* timer, const Content* content, const Generated& generated) {
  if (!Instance) return;
  if (auto window = Instance->Spawn(Instance->spawnedMainUI, Instance->mainUIPrefab, "main window"))
    window->Init(timer, content, generated);
}

void DailyPassUIProvider::QueueMain(bool first) {
  if (!spawnedMainUI) return;
  QueueWindow(&mainUIPrefab, 0.0f, spawnedMainUI, [this, first] {
    OnShow();
    if (spawnedMainUI) spawnedMainUI->isFirstShow = first;
    if (first)
      OnMainWindowFirstShow.Invoke();
    else
      OnMainWindowShow.Invoke();
  });
}

void DailyPassUIProvider::MainWindow_Show(int level) {
  if (!Instance || !Instance->spawnedMainUI) return;
  Instance->spawnedMainUI->shownLevel = level;
  Instance->QueueMain(false);
}

void DailyPassUIProvider::MainWindow_FirstShow() {
  if (Instance) Instance->QueueMain(true);
}

void DailyPassUIProvider::MainWindow_Hide() {
  if (!Instance || !Instance->spawnedMainUI) return;
  const bool wasShown = Instance->spawnedMainUI->IsShown();
  Instance->HidePopup(Instance->spawnedMainUI, Instance->mainUIPrefab);
  if (wasShown) OnMainWindowHide.Invoke();
}

// ---- introduction ----

void DailyPassUIProvider::IntroWindow_Init(const Content* content, const Generated&, Timer*) {
  if (!Instance) return;
  if (auto window = Instance->Spawn(Instance->spawnedIntroUI, Instance->introUIPrefab, "introduction")) window->Init(content);
}

void DailyPassUIProvider::IntroWindow_Show() {
  if (!Instance || !Instance->spawnedIntroUI) return;
  auto* self = Instance;
  self->QueueWindow(&self->introUIPrefab, 0.0f, self->spawnedIntroUI, [self] { self->OnShow(); });
}

void DailyPassUIProvider::IntroWindow_Hide(CloseState state) {
  if (!Instance || !Instance->spawnedIntroUI) return;
  const bool wasShown = Instance->spawnedIntroUI->IsShown();
  Instance->HidePopup(Instance->spawnedIntroUI, Instance->introUIPrefab);
  if (wasShown) OnIntroWindowHide.Invoke(state);
}

// ---- rewards ----

void DailyPassUIProvider::RewardWindow_Init(const std::vector<::Core::DailyPass::DailyPassPart>& parts) {
  if (!Instance) return;
  if (auto window = Instance->Spawn(Instance->spawnedRewardUI, Instance->rewardUIPrefab, "reward window")) window->Init(parts);
}

void DailyPassUIProvider::RewardWindow_Show() {
  if (!Instance || !Instance->spawnedRewardUI) return;
  auto* self = Instance;
  self->QueueWindow(&self->rewardUIPrefab, 0.0f, self->spawnedRewardUI, [self] { self->OnShow(); });
}

void DailyPassUIProvider::RewardWindow_Hide() {
  if (Instance) Instance->HidePopup(Instance->spawnedRewardUI, Instance->rewardUIPrefab);
}

// ---- progress panel and on-screen button ----

void DailyPassUIProvider::ProgressWindow_Init(Timer* timer) {
  if (!Instance) return;
  if (auto window = Instance->Spawn(Instance->spawnedProgressUI, Instance->progressUIPrefab, "progress panel")) window->Init(timer);
}

void DailyPassUIProvider::ProgressWindow_UpdateLevel(uint64_t collected, uint64_t target) {
  if (Instance && Instance->spawnedProgressUI) Instance->spawnedProgressUI->UpdateLevel(collected, target);
}

void DailyPassUIProvider::ProgressWindow_Show() {
  if (Instance && Instance->spawnedProgressUI) Instance->spawnedProgressUI->Show();
}

void DailyPassUIProvider::ProgressWindow_Hide() {
  if (Instance && Instance->spawnedProgressUI) Instance->spawnedProgressUI->Hide();
}

void DailyPassUIProvider::OnScreenButtonUI_Show() {
  if (!Instance) return;
  if (auto button = Instance->Spawn(Instance->spawnedOnScreenButtonUI, Instance->onScreenButtonUIPrefab, "on-screen button"))
    button->Show();
}

void DailyPassUIProvider::OnScreenButtonUI_Hide() {
  if (Instance && Instance->spawnedOnScreenButtonUI) Instance->spawnedOnScreenButtonUI->Hide();
}

void DailyPassUIProvider::OnScreenButtonUI_UpdateLevel(int level, uint64_t collected, uint64_t target) {
  if (Instance && Instance->spawnedOnScreenButtonUI) Instance->spawnedOnScreenButtonUI->UpdateLevel(level, collected, target);
}

// ---- every view ----

void DailyPassUIProvider::AllWindow_UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel,
                                                     bool isMaxLevel) {
  if (Instance && Instance->spawnedMainUI)
    Instance->spawnedMainUI->UpdateLevelState(level, isCollected, isUnlocked, isCurrentLevel, isMaxLevel);
}

// The views draw the end state; a fill animation from the old value is the screens' to add.
void DailyPassUIProvider::AllWindow_UpdateFillProgress(uint64_t, uint64_t, uint64_t) {}

void DailyPassUIProvider::AllWindow_UpdateLevel(int level, uint64_t collected, uint64_t target) {
  if (!Instance) return;
  if (Instance->spawnedMainUI) Instance->spawnedMainUI->UpdateLevel(level, collected, target);
  ProgressWindow_UpdateLevel(collected, target);
  OnScreenButtonUI_UpdateLevel(level, collected, target);
}

}  // namespace Core::UI::Providers
