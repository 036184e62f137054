/*
 * Owns the single gem panel. Init creates it on demand and hands it the anchor, price and
 * callback; Show works only after that, and Hide destroys the panel, so each later use begins with
 * Init again.
 */
#include "game/Core/UI/Businesses/CompleteSpendAreaUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

CompleteSpendAreaUIProvider::~CompleteSpendAreaUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void CompleteSpendAreaUIProvider::Init(Engine::Transform* uiPosition, uint64_t cost, std::function<void()> OnApplyButtonClick) {
  if (!Instance) {
    Engine::Log::Warning("CompleteSpendAreaUIProvider is not awake; the gem panel is not shown.");
    return;
  }
  auto& self = *Instance;
  if (!self.spawnedCompleteSpendAreaUI) {
    auto panel = Engine::Instantiate(self.completeSpendAreaUIPrefab);
    self.spawnedCompleteSpendAreaUI = panel ? panel->GetComponent<::Core::UI::CompleteSpendAreaUI>() : nullptr;
    if (!self.spawnedCompleteSpendAreaUI) {
      Engine::Log::Error("CompleteSpendAreaUIProvider has no panel template; the gem panel is not shown.");
      // An instance without the panel component is destroyed, and the empty handle lets the next
      // Init try again.
      if (panel) Engine::Object::Destroy(panel.get());
      return;
    }
    // Runs once per spawned panel, which keeps the button from getting a second listener when Init
    // is repeated.
    self.spawnedCompleteSpendAreaUI->ManualAwake();
    UIRoot::RegisterUI(self.generalOrder, static_cast<Foundation::IConfigurableUIElement*>(self.spawnedCompleteSpendAreaUI.get()));
  }
  // Reached for a reused panel too, so the newest anchor, price and callback replace the earlier
  // ones.
  self.spawnedCompleteSpendAreaUI->Init(uiPosition, cost, std::move(OnApplyButtonClick));
}

void CompleteSpendAreaUIProvider::Show() {
  if (Instance && Instance->spawnedCompleteSpendAreaUI) Instance->spawnedCompleteSpendAreaUI->Show();
}

void CompleteSpendAreaUIProvider::Hide() {
  if (!Instance || !Instance->spawnedCompleteSpendAreaUI) return;
  auto panel = Instance->spawnedCompleteSpendAreaUI;
  panel->Hide();
  // UIRoot is given the panel's pointer while the object still exists, hence before Destroy.
  UIRoot::UnregisterUI(static_cast<Foundation::IConfigurableUIElement*>(panel.get()));
  Engine::Object::Destroy(panel->gameObject());
  // Emptying the handle makes a second Hide return early and the next Init build a new panel.
  Instance->spawnedCompleteSpendAreaUI = nullptr;
}

}  // namespace Core::UI::Providers
