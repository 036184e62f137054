#include "game/Core/UI/UIProvider/InputUIProvider.h"

#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

InputUIProvider::~InputUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void InputUIProvider::ManualAwake() { Instance = this; }

void InputUIProvider::InputEnable(bool enable) {
  if (!spawnedInputUI) {
    if (!inputUIPrefab) return;
    spawnedInputUI = Engine::Instantiate<InputReader>(inputUIPrefab);
    if (!spawnedInputUI) return;
    ::Core::UI::UIRoot::RegisterUI(generalOrder, spawnedInputUI.get());
  }
  spawnedInputUI->InputEnable(enable);
}

}  // namespace Core::UI::Providers
