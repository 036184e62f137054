#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/UI/Warnings/NoInternetWarning.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

NoInternetWarningUIProvider::~NoInternetWarningUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void NoInternetWarningUIProvider::Show(const Engine::Vector3& position) {
  if (!Instance) return;
  auto& self = *Instance;
  const float now = Engine::Time::time();
  if (!(now > self.lastDisplayTime + self.displayTimeout)) return;
  if (!self.spawnedNoInternetWarning) {
    auto object = Engine::Instantiate(self.noInternetWarningPrefab);
    self.spawnedNoInternetWarning = object ? object->GetComponent<::NoInternetWarning>() : Engine::Ptr<::NoInternetWarning>();
    if (!self.spawnedNoInternetWarning) {
      Engine::Log::Error("NoInternetWarningUIProvider has no warning template; the warning is not shown.");
      if (object) Engine::Object::Destroy(object.get());
      return;
    }
    UIRoot::RegisterUI(self.generalOrder,
                       static_cast<Foundation::IConfigurableUIElement*>(self.spawnedNoInternetWarning.get()));
  }
  self.lastDisplayTime = now;
  self.spawnedNoInternetWarning->Show(position);
}

void NoInternetWarningUIProvider::Hide() {
  if (!Instance || !Instance->spawnedNoInternetWarning) return;
  auto* self = Instance;
  Engine::Ptr<::NoInternetWarning> warning = self->spawnedNoInternetWarning;
  warning->Hide([self, warning] {
    if (Instance != self || !warning) return;
    UIRoot::UnregisterUI(static_cast<IUIElement*>(warning.get()));
    Engine::Object::Destroy(warning->gameObject());
    if (self->spawnedNoInternetWarning.get() == warning.get()) self->spawnedNoInternetWarning = {};
  });
}

bool NoInternetWarningUIProvider::IsShown() {
  return Instance && Instance->spawnedNoInternetWarning;
}

}  // namespace Core::UI::Providers
