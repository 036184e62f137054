/*
 * Keeps at most one button for the current provider, which the static calls reach through
 * Instance. Show creates, sets up and registers it when needed; both hides go through Despawn,
 * which undoes this. Position updates without a button do nothing.
 */
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/DropVehicle/DropVehicleUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

DropVehicleUIProvider::~DropVehicleUIProvider() {
  // A provider that has already been replaced must not clear its successor.
  if (Instance == this) Instance = nullptr;
}

void DropVehicleUIProvider::Show() {
  if (!Instance) {
    Engine::Log::Warning("DropVehicleUIProvider is not awake; the leave button is not shown.");
    return;
  }
  auto& self = *Instance;
  if (!self.spawnedDropVehicleUI) {
    auto button = Engine::Instantiate(self.dropVehicleUIPrefab);
    self.spawnedDropVehicleUI = button ? button->GetComponent<::Core::UI::DropVehicleUI>() : nullptr;
    if (!self.spawnedDropVehicleUI) {
      Engine::Log::Error("DropVehicleUIProvider has no button template; the leave button is not shown.");
      // An object without the expected component is destroyed, so a failed Show leaves no stray
      // copy behind.
      if (button) Engine::Object::Destroy(button.get());
      return;
    }
    // Set-up puts the button into its hidden pose, so it has to come before Show starts the rise.
    self.spawnedDropVehicleUI->ManualAwake();
    UIRoot::RegisterUI(self.generalOrder, static_cast<IUIElement*>(self.spawnedDropVehicleUI.get()));
  }
  self.spawnedDropVehicleUI->Show();
}

void DropVehicleUIProvider::Hide() { Despawn(false); }

void DropVehicleUIProvider::HideImmediately() { Despawn(true); }

void DropVehicleUIProvider::Despawn(bool immediately) {
  if (!Instance || !Instance->spawnedDropVehicleUI) return;
  auto button = Instance->spawnedDropVehicleUI;
  // Cleared before the teardown, so IsShown reports false from here on and a later Show makes a
  // new button.
  Instance->spawnedDropVehicleUI = nullptr;
  if (immediately)
    button->HideImmediately();
  else
    button->Hide();
  // Unregistered while the object is still alive, so the root is not left holding a destroyed
  // element.
  UIRoot::UnregisterUI(static_cast<IUIElement*>(button.get()));
  Engine::Object::Destroy(button->gameObject());
}

void DropVehicleUIProvider::UpdatePosition(const Engine::Vector3& worldPosition) {
  if (Instance && Instance->spawnedDropVehicleUI) Instance->spawnedDropVehicleUI->UpdatePosition(worldPosition);
}

}  // namespace Core::UI::Providers
