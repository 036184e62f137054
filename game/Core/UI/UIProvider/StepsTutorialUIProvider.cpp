/*
 * Prepares, queues and removes the steps tutorial window. Init makes the window or reuses the
 * present one and hands it the data, Show queues it in the popup chain, and Hide starts its
 * fade-out, with the removal done in the callback. The static calls forward to Instance; of them,
 * Init alone logs a warning when there is none.
 */
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"
#include "game/Core/UI/UIProvider/BlockingShow.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::UI::Providers {

using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::InputSystem;

StepsTutorialUIProvider::~StepsTutorialUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void StepsTutorialUIProvider::Init(const StepsTutorialData& data) {
  if (!Instance) {
    Engine::Log::Warning("StepsTutorialUIProvider is not awake; the steps tutorial is not shown.");
    return;
  }
  Instance->InternalInit(data);
}

void StepsTutorialUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void StepsTutorialUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void StepsTutorialUIProvider::InternalInit(const StepsTutorialData& data) {
  if (!spawnedStepsTutorialUI) {
    // Instantiated as a plain object first, so that one whose template lacks the StepsTutorialUI
    // component can still be destroyed below instead of staying behind without an owner.
    auto window = Engine::Instantiate(stepsTutorialUIProviderPrefab);
    spawnedStepsTutorialUI = window ? window->GetComponent<::Core::UI::StepsTutorialUI>() : Engine::Ptr<::Core::UI::StepsTutorialUI>();
    if (!spawnedStepsTutorialUI) {
      Engine::Log::Error("StepsTutorialUIProvider has no window template; the steps tutorial is not shown.");
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedStepsTutorialUI.get()));
  }
  // Runs for a reused window too, so a second Init replaces or refreshes its data without
  // registering it again.
  spawnedStepsTutorialUI->Init(data);
}

void StepsTutorialUIProvider::InternalShow() {
  // The callbacks capture this copy, not the slot, so they stay with the window that was queued.
  auto window = spawnedStepsTutorialUI;
  addToChain_.Invoke(AddToChainData(
      this, &stepsTutorialUIProviderPrefab, ChainPriority(generalOrder, 0.1f),
      ShowBlockingInputAndInterstitials(window),
      [window] {
        if (window) window->Interrupted();
      },
      nullptr));
}

void StepsTutorialUIProvider::InternalHide() {
  if (!spawnedStepsTutorialUI) return;
  InputSystem::InputEnable(true);
  // Raised while the slot is still filled and the chain entry still present, so listeners run
  // before either is cleared.
  StepsTutorial_Hide.Invoke();
  Engine::Ptr<::Core::UI::StepsTutorialUI> window = spawnedStepsTutorialUI;
  window->Hide([window] {
    // Comes before the window test, so interstitials are released even when the window has already
    // gone.
    AdsProvider::IsInterstitialForceDisabled = false;
    if (!window) return;
    UIRoot::UnregisterUI(static_cast<Foundation::IConfigurableUIElement*>(window.get()));
    Engine::Object::Destroy(window->gameObject());
    // Reached through Instance and not a captured provider, so the callback copes with a provider
    // that was destroyed during the fade-out.
    if (Instance && Instance->spawnedStepsTutorialUI.get() == window.get()) Instance->spawnedStepsTutorialUI = {};
  });
  // The template's address is the key, the same one InternalShow put in the chain.
  clearFromChain_.Invoke(&stepsTutorialUIProviderPrefab);
}

}  // namespace Core::UI::Providers
