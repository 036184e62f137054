#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"

#include "engine/core/Transform.h"
#include "game/Core/UI/Warnings/NoInternetWarning.h"
#include "game/Core/UI/Warnings/TapWarningSpawner.h"

namespace Core::UI::Providers {

NoInternetWarningUIProvider::~NoInternetWarningUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void NoInternetWarningUIProvider::Show(const Engine::Vector3& position) {
  if (!Instance) return;
  auto& self = *Instance;
  TapWarningSpawner<::NoInternetWarning>::Show(self.noInternetWarningPrefab, self.spawnedNoInternetWarning,
                                               self.lastDisplayTime, self.displayTimeout, self.generalOrder, position);
}

void NoInternetWarningUIProvider::ShowAt(const Engine::Component* button) {
  if (button) Show(button->transform()->position());
}

void NoInternetWarningUIProvider::Hide() {
  if (Instance) TapWarningSpawner<::NoInternetWarning>::Hide(*Instance, &NoInternetWarningUIProvider::spawnedNoInternetWarning);
}

bool NoInternetWarningUIProvider::IsShown() { return Instance && Instance->spawnedNoInternetWarning; }

}  // namespace Core::UI::Providers
