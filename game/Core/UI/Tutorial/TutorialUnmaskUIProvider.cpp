#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Foundation/UIConfigurationHelper.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

using ::Core::UI::TutorialUnmaskUI;
using Element = Foundation::IConfigurableUIElement;

TutorialUnmaskUIProvider::~TutorialUnmaskUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void TutorialUnmaskUIProvider::Show(const ::Core::UI::UnmaskSettings& settings) {
  if (!Instance) {
    Engine::Log::Warning("TutorialUnmaskUIProvider is not awake; the tutorial overlay is not shown.");
    return;
  }
  Instance->InternalShow(settings);
}

void TutorialUnmaskUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void TutorialUnmaskUIProvider::Interrupt() {
  if (!Instance) return;
  Instance->isInterrupt = true;
  if (Instance->spawnedUI && Instance->isDisplayed) Instance->spawnedUI->Hide();
}

void TutorialUnmaskUIProvider::Resume() {
  if (!Instance) return;
  Instance->isInterrupt = false;
  if (Instance->spawnedUI && Instance->isDisplayed) Instance->spawnedUI->Show();
}

void TutorialUnmaskUIProvider::InternalShow(const ::Core::UI::UnmaskSettings& settings) {
  if (spawnedUI) {
    Engine::Log::Error(kAlreadyExistsError);
    return;
  }
  auto window = Engine::Instantiate(prefab);
  spawnedUI = window ? window->GetComponent<TutorialUnmaskUI>() : Engine::Ptr<TutorialUnmaskUI>();
  if (!spawnedUI) {
    Engine::Log::Error("TutorialUnmaskUIProvider has no overlay template; the tutorial overlay is not shown.");
    if (window) Engine::Object::Destroy(window.get());
    return;
  }
  UIRoot::RegisterUI(generalOrder, static_cast<Element*>(spawnedUI.get()));
  spawnedUI->Initialize(settings);
  isDisplayed = true;
  if (!Foundation::UIConfigurationHelper::config()->disableUnmaskTutorial) spawnedUI->Show();
  if (isInterrupt) spawnedUI->Hide();
  UIRoot::AddConfiguration(static_cast<Element*>(spawnedUI.get()));
  OnShow.Invoke();
}

void TutorialUnmaskUIProvider::InternalHide() {
  if (!spawnedUI) return;
  Engine::Ptr<TutorialUnmaskUI> window = spawnedUI;
  window->Hide([window] {
    if (window) {
      UIRoot::UnregisterUI(static_cast<Element*>(window.get()));
      Engine::Object::Destroy(window->gameObject());
    }
    if (Instance && Instance->spawnedUI.get() == window.get()) Instance->spawnedUI = {};
    OnHide.Invoke();
  });
  UIRoot::RemoveConfiguration(static_cast<Element*>(window.get()));
  isDisplayed = false;
}

}  // namespace Core::UI::Providers
