/*
 * Queues the style window in the popup chain and passes the player's choice on as static events.
 * Queue creates and registers the window if none exists, and the chain calls back to open or
 * interrupt it. The window reports through StuffVisualSelected and StuffVisualApplied, and
 * applying also takes it out of the chain and destroys it. The automatic path joins at
 * StuffVisualApplied, which therefore has to work with no window and no Instance.
 */
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Core::UI::Providers {

StuffVisualSelectionUIProvider::~StuffVisualSelectionUIProvider() {
  // Another provider may have taken over Instance in its ManualAwake; that one must stay.
  if (Instance == this) Instance = nullptr;
}

void StuffVisualSelectionUIProvider::StuffUpgradeStart(const std::vector<::Core::StuffSettings>& settings, int level) {
  if (::Infrastructure::Services::GlobalData::autoStyleSelect) {
    // Later than the equipment's subscription, which follows this call; the game's time scale
    // does not hold it up.
    Engine::Tweening::DOVirtual::DelayedCall(0.1f, [] { StuffVisualApplied(StyleType::Style_1); }, true);
    return;
  }
  if (!Instance) {
    Engine::Log::Warning("StuffVisualSelectionUIProvider is not awake; the style-selection window is not shown.");
    return;
  }
  Instance->Queue(settings, level);
}

void StuffVisualSelectionUIProvider::Queue(const std::vector<::Core::StuffSettings>& settings, int level) {
  if (!spawnedStuffVisualSelectionUI) {
    auto window = Engine::Instantiate(stuffVisualSelectionUIPrefab);
    spawnedStuffVisualSelectionUI = window ? window->GetComponent<::Core::UI::StuffVisualSelectionUI>()
                                           : Engine::Ptr<::Core::UI::StuffVisualSelectionUI>();
    if (!spawnedStuffVisualSelectionUI) {
      Engine::Log::Error("StuffVisualSelectionUIProvider has no window template; the style-selection window is not shown.");
      // An object spawned without the window component would otherwise stay behind in the scene.
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    UIRoot::RegisterUI(generalOrder, spawnedStuffVisualSelectionUI.get());
  }
  auto window = spawnedStuffVisualSelectionUI;
  // The window's turn may come much later, so the callback keeps its own copy of the settings and
  // checks that the window still exists.
  addToChain_.Invoke(AddToChainData(
      this, &stuffVisualSelectionUIPrefab, ChainPriority(generalOrder, 0.1f),
      [window, settings, level] {
        // The window opens before the event is raised, so listeners find IsShowed true; the
        // default style's selection event has already gone out by then.
        if (window) window->StuffUpgradeStart(settings, level);
        OnStuffUpgradeStart.Invoke(settings, level);
      },
      [window] {
        if (window) window->Interrupted();
      },
      nullptr));
}

void StuffVisualSelectionUIProvider::StuffVisualSelected(::StyleType style) { OnStuffUpgradeSelected.Invoke(style); }

// Listeners hear of the choice while the window object is still held, and Instance is checked
// again because they run in between.
void StuffVisualSelectionUIProvider::StuffVisualApplied(::StyleType style) {
  if (Instance) Instance->clearFromChain_.Invoke(&Instance->stuffVisualSelectionUIPrefab);
  OnStuffUpgradeApplied.Invoke(style);
  if (Instance) Instance->DespawnWindow();
}

void StuffVisualSelectionUIProvider::DespawnWindow() {
  if (!spawnedStuffVisualSelectionUI) return;
  UIRoot::UnregisterUI(spawnedStuffVisualSelectionUI.get());
  Engine::Object::Destroy(spawnedStuffVisualSelectionUI->gameObject());
  // Emptied so that the next upgrade makes and registers a new window.
  spawnedStuffVisualSelectionUI = {};
}

bool StuffVisualSelectionUIProvider::IsShowed() {
  return Instance && Instance->spawnedStuffVisualSelectionUI && Instance->spawnedStuffVisualSelectionUI->IsShown();
}

}  // namespace Core::UI::Providers
