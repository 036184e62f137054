#include "game/Core/UI/UIProvider/InputUIProvider.h"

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
  }
  spawnedInputUI->InputEnable(enable);
}

}  // namespace Core::UI::Providers
