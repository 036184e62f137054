/*
 * Runs two separate lifetimes: the HUD button, made and removed directly, and the settings window,
 * whose showing is left to the popup chain. InternalShow makes the window if needed and queues it
 * with callbacks; InternalHide starts its hide, takes its entry out of the chain and gives input
 * back, while the window itself is removed in the hide callback. The address of settingsUIPrefab
 * ties the queued entry to its removal.
 */
#include "game/Core/UI/UIProvider/SettingsUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/Settings/SettingsUI.h"
#include "game/Core/UI/Settings/Settings_OpenButton.h"
#include "game/Core/UI/UIProvider/BlockingShow.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::UI::Providers {

using ::Infrastructure::Services::AdsProvider;
using ::Infrastructure::Services::InputSystem;

namespace {
IUIElement* Element(::Core::UI::SettingsUI* window) { return static_cast<Foundation::IConfigurableUIElement*>(window); }
}  // namespace

SettingsUIProvider::~SettingsUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void SettingsUIProvider::ButtonUI_Create() {
  if (!Instance || Instance->spawnedSettings_OpenButton) return;
  auto button = Engine::Instantiate<::Core::UI::Settings_OpenButton>(Instance->settings_OpenButtonPrefab);
  if (!button) {
    Engine::Log::Error("SettingsUIProvider has no open button template; the settings button is not shown.");
    return;
  }
  // Stored before registering and waking, so a create call reached from either step stops at the
  // guard above.
  Instance->spawnedSettings_OpenButton = button;
  // Registered first, so the button's panel part is in its panel when it shows.
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(button.get()));
  button->ManualAwake();
}

void SettingsUIProvider::ButtonUI_Despawn() {
  if (!Instance || !Instance->spawnedSettings_OpenButton) return;
  auto button = Instance->spawnedSettings_OpenButton;
  Instance->spawnedSettings_OpenButton = {};
  UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(button.get()));
  Engine::Object::Destroy(button->gameObject());
}

void SettingsUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void SettingsUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void SettingsUIProvider::InternalShow() {
  // A window that still exists is reused, without a second awake or registration, but is queued
  // again below.
  if (!spawnedSettingsUI) {
    spawnedSettingsUI = Engine::Instantiate<::Core::UI::SettingsUI>(settingsUIPrefab);
    if (!spawnedSettingsUI) {
      Engine::Log::Error("SettingsUIProvider has no window template; the settings window is not shown.");
      return;
    }
    spawnedSettingsUI->ManualAwake();
    UIRoot::RegisterUI(generalOrder, Element(spawnedSettingsUI.get()));
  }
  auto window = spawnedSettingsUI;
  // Queues the window instead of showing it here; the chain gets the callbacks to run. With the
  // default order the priority is built from 3 and 0.1.
  addToChain_.Invoke(AddToChainData(
      this, &settingsUIPrefab, ChainPriority(generalOrder, kInternalOrder),
      ShowBlockingInputAndInterstitials(window),
      [window] {
        if (window) window->Interrupted();
      },
      nullptr));
}

void SettingsUIProvider::InternalHide() {
  // Without a window, input and the chain are left as they are.
  if (!spawnedSettingsUI) return;
  auto window = spawnedSettingsUI;
  window->Hide([this, window] {
    // Reset ahead of the window test, so interstitials come back even if the window is gone by the
    // time the hide ends.
    AdsProvider::IsInterstitialForceDisabled = false;
    if (!window) return;
    UIRoot::UnregisterUI(Element(window.get()));
    Engine::Object::Destroy(window->gameObject());
    if (spawnedSettingsUI == window) spawnedSettingsUI = {};
  });
  // Must be the same address that InternalShow queued. This and the input switch below stand
  // outside the callback, so they do not depend on the hide having ended.
  clearFromChain_.Invoke(&settingsUIPrefab);
  InputSystem::InputEnable(true);
}

}  // namespace Core::UI::Providers
