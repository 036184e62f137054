/*
 * Forwards static calls to the live provider asset, which serves one of two parallel window paths,
 * choice or banner. Init has to run before Show, since Show only queues a window that already
 * exists. Both paths share queuedWindows and the hide event: a show raises the counter, a hide
 * sets it to zero, and the end of the closing destroys the window only if the counter is still
 * zero.
 */
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/LevelUp/LevelUpUI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::UI::Providers {

using ::Core::StatsSystem::LevelModifiers::LevelModifierBase;
using ::Core::StatsSystem::LevelModifiers::LevelModifiersController;
using ::Infrastructure::Services::Service;

namespace {
Engine::Routine EndOfFrame() { co_await Engine::WaitForEndOfFrame{}; }

// Gives Hide something to wait on when there is no window to close, so a caller that awaits it
// still resumes.
Engine::Completion AtEndOfFrame() {
  return ::Core::Infrastructure::CoroutineRunner::StartRoutine(EndOfFrame()).finished();
}

bool Awake() {
  if (LevelUpsUIProvider::Instance) return true;
  Engine::Log::Warning("LevelUpsUIProvider is not awake; the level-up window is not shown.");
  return false;
}
}  // namespace

LevelUpsUIProvider::~LevelUpsUIProvider() {
  // A second asset that awoke later has taken over Instance; the check keeps the end of the old
  // one from clearing it.
  if (Instance == this) Instance = nullptr;
}

bool LevelUpsUIProvider::IsModifiersEnabled() { return Orvanta::remoteConfig().IsLevelUpModifiersEnabled; }

void LevelUpsUIProvider::Init(int level, const Choices& levelModifiers) {
  if (Awake()) Instance->InternalInit(level, levelModifiers);
}

void LevelUpsUIProvider::Show() {
  if (Awake()) Instance->InternalShow();
}

Engine::Completion LevelUpsUIProvider::Hide() {
  if (!Instance) return AtEndOfFrame();
  return Instance->InternalHide();
}

bool LevelUpsUIProvider::IsChoiceWindowShowed() {
  return Instance && Instance->spawnedLevelUpModifierUI && Instance->spawnedLevelUpModifierUI->IsShowed();
}

void LevelUpsUIProvider::InternalInit(int level, const Choices& levelModifiers) {
  if (!IsModifiersEnabled()) {
    InitBanner(level);
    return;
  }
  if (!spawnedLevelUpModifierUI) {
    auto window = Engine::Instantiate(levelUpModifierUIPrefab);
    spawnedLevelUpModifierUI = window ? window->GetComponent<LevelUpModifierUI>() : Engine::Ptr<LevelUpModifierUI>();
    // A template without the component counts as missing too: its fresh copy is destroyed, or it
    // would stay behind with nothing here pointing at it.
    if (!spawnedLevelUpModifierUI) {
      Engine::Log::Error("LevelUpsUIProvider has no choice window template; the level-up choices are not shown.");
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    // Runs once for each spawned window; a later Init, say for level 4 while the window of level 3
    // still exists, reuses it and only hands over new data.
    spawnedLevelUpModifierUI->ManualAwake();
    UIRoot::RegisterUI(generalOrder, static_cast<IUIElement*>(spawnedLevelUpModifierUI.get()));
  }
  spawnedLevelUpModifierUI->Init(level, levelModifiers);
}

void LevelUpsUIProvider::InternalShow() {
  ++queuedWindows;
  if (!IsModifiersEnabled()) {
    ShowBanner();
    return;
  }
  if (!spawnedLevelUpModifierUI) return;
  QueueWindow(&levelUpModifierUIPrefab, kChainOrder, spawnedLevelUpModifierUI, [this] { OnShow(); });
}

Engine::Completion LevelUpsUIProvider::InternalHide() {
  if (!IsModifiersEnabled()) return HideBanner();
  if (!spawnedLevelUpModifierUI) return AtEndOfFrame();
  // One hide answers all shows so far: after two shows the count goes from 2 to 0, not to 1.
  queuedWindows = 0;
  // The blocking is lifted before the chain moves on: lifted at the end of the close, it would undo
  // the block of a window that took the turn meanwhile.
  OnHide();
  clearFromChain_.Invoke(&levelUpModifierUIPrefab);
  // The copy lets the callback tell whether the field still holds the window being closed.
  Engine::Ptr<LevelUpModifierUI> window = spawnedLevelUpModifierUI;
  return window->Hide([this, window] {
    // Raised before the counter is read, so a handler that calls Show again keeps the window.
    OnLevelUpModifierUI_Hide.Invoke();
    // A window shown again while it closed (a later level) stays for its turn.
    if (spawnedLevelUpModifierUI == window && queuedWindows == 0) Despawn();
  });
}

// Unregistering needs the element pointer, so it comes before the destruction; the cleared field
// makes the next Init spawn a new window.
void LevelUpsUIProvider::Despawn() {
  if (!spawnedLevelUpModifierUI) return;
  UIRoot::UnregisterUI(static_cast<IUIElement*>(spawnedLevelUpModifierUI.get()));
  Engine::Object::Destroy(spawnedLevelUpModifierUI->gameObject());
  spawnedLevelUpModifierUI = {};
}

void LevelUpsUIProvider::InitBanner(int level) {
  if (!spawnedLevelUpUI) {
    auto window = Engine::Instantiate(levelUpUIPrefab);
    spawnedLevelUpUI = window ? window->GetComponent<LevelUpUI>() : Engine::Ptr<LevelUpUI>();
    if (!spawnedLevelUpUI) {
      Engine::Log::Error("LevelUpsUIProvider has no level-up banner template; the new level is not shown.");
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    UIRoot::RegisterUI(generalOrder, static_cast<IUIElement*>(spawnedLevelUpUI.get()));
  }
  spawnedLevelUpUI->Init(level);
}

void LevelUpsUIProvider::ShowBanner() {
  if (!spawnedLevelUpUI) return;
  // Its turn only shows it: the plain window blocks nothing.
  QueueWindow(&levelUpUIPrefab, kChainOrder, spawnedLevelUpUI);
}

// Mirrors InternalHide without OnHide, as the banner's turn blocks nothing, and raises the same
// event, so listeners hear either kind close.
Engine::Completion LevelUpsUIProvider::HideBanner() {
  if (!spawnedLevelUpUI) return AtEndOfFrame();
  queuedWindows = 0;
  clearFromChain_.Invoke(&levelUpUIPrefab);
  Engine::Ptr<LevelUpUI> window = spawnedLevelUpUI;
  return window->Hide([this, window] {
    OnLevelUpModifierUI_Hide.Invoke();
    if (spawnedLevelUpUI == window && queuedWindows == 0) DespawnBanner();
  });
}

void LevelUpsUIProvider::DespawnBanner() {
  if (!spawnedLevelUpUI) return;
  UIRoot::UnregisterUI(static_cast<IUIElement*>(spawnedLevelUpUI.get()));
  Engine::Object::Destroy(spawnedLevelUpUI->gameObject());
  spawnedLevelUpUI = {};
}

}  // namespace Core::UI::Providers
