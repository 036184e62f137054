#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"

#include "game/Core/UI/Warnings/NoRvAvailableWarning.h"
#include "game/Core/UI/Warnings/TapWarningSpawner.h"

namespace Core::UI::Providers {

NoRvAvailableWarningUIProvider::~NoRvAvailableWarningUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void NoRvAvailableWarningUIProvider::ManualAwake() {
  Instance = this;
  lastDisplayTime = 0.0f;
}

void NoRvAvailableWarningUIProvider::Show(const Engine::Vector3& position) {
  if (Instance) Instance->InternalShow(position);
}

void NoRvAvailableWarningUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void NoRvAvailableWarningUIProvider::InternalShow(const Engine::Vector3& position) {
  TapWarningSpawner<NoRvAvailableWarning>::Show(noRvAvailableWarningPrefab, spawnedNoRvAvailableWarning, lastDisplayTime,
                                                displayTimeout, generalOrder, position);
}

void NoRvAvailableWarningUIProvider::InternalHide() {
  TapWarningSpawner<NoRvAvailableWarning>::Hide(*this, &NoRvAvailableWarningUIProvider::spawnedNoRvAvailableWarning);
}

}  // namespace Core::UI::Providers
