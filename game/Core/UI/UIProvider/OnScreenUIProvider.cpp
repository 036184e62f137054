/*
 * Creates the HUD root on demand and passes elements and visibility changes on to it. Only
 * RegisterUI can make the root; the other static calls do nothing until it exists.
 */
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"

#include "game/Core/UI/OnScreenUI/OnScreenUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

OnScreenUIProvider::~OnScreenUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void OnScreenUIProvider::CreateUI() {
  // A missing template ends here without a log entry, and the element being registered is then not
  // placed.
  if (spawnedUI || !onScreenUIPrefab) return;
  spawnedUI = Engine::Instantiate<OnScreenUI>(onScreenUIPrefab);
  if (!spawnedUI) return;
  // The root is set up before UIRoot learns of it.
  spawnedUI->Init();
  UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedUI.get()));
}

void OnScreenUIProvider::RegisterUI(IOnScreenUIElement* element) {
  if (!Instance || !element) return;
  Instance->CreateUI();
  if (Instance->spawnedUI) Instance->spawnedUI->RegisterUI(element);
}

void OnScreenUIProvider::UnregisterUI(IOnScreenUIElement* element) {
  if (Instance && Instance->spawnedUI) Instance->spawnedUI->UnregisterUI(element);
}

void OnScreenUIProvider::Show() {
  if (Instance && Instance->spawnedUI) Instance->spawnedUI->Show();
}

void OnScreenUIProvider::Hide() {
  if (Instance && Instance->spawnedUI) Instance->spawnedUI->Hide();
}

}  // namespace Core::UI::Providers
