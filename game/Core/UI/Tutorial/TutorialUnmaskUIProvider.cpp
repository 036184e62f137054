#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"

#include "game/Core/UI/Foundation/UIConfigurationHelper.h"

namespace Core::UI::Providers {

TutorialUnmaskUIProvider::~TutorialUnmaskUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void TutorialUnmaskUIProvider::Interrupt() {
  if (!Instance) return;
  Instance->isInterrupted = true;
  if (Instance->isDisplayed && Instance->spawnedUI) Instance->spawnedUI->SetActive(false);
}

void TutorialUnmaskUIProvider::Resume() {
  if (!Instance) return;
  Instance->isInterrupted = false;
  if (Instance->isDisplayed && Instance->spawnedUI) Instance->spawnedUI->SetActive(true);
}

void TutorialUnmaskUIProvider::DisplayHighlight(Engine::Ptr<Engine::GameObject> highlight) {
  spawnedUI = highlight;
  isDisplayed = true;
  if (!spawnedUI) return;
  const bool blocked = Foundation::UIConfigurationHelper::config()->disableUnmaskTutorial || isInterrupted;
  spawnedUI->SetActive(!blocked);
}

void TutorialUnmaskUIProvider::HideHighlight() {
  isDisplayed = false;
  if (spawnedUI) spawnedUI->SetActive(false);
}

}  // namespace Core::UI::Providers
