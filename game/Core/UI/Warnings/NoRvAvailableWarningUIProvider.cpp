#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarning.h"
#include "game/Core/UI/_Main/UIRoot.h"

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
  const float now = Engine::Time::time();
  if (!(now > lastDisplayTime + displayTimeout)) return;
  if (!spawnedNoRvAvailableWarning) {
    spawnedNoRvAvailableWarning = Engine::Instantiate<NoRvAvailableWarning>(noRvAvailableWarningPrefab);
    if (!spawnedNoRvAvailableWarning) return;
    UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedNoRvAvailableWarning.get()));
  }
  lastDisplayTime = now;
  spawnedNoRvAvailableWarning->Show(position);
}

void NoRvAvailableWarningUIProvider::InternalHide() {
  if (!spawnedNoRvAvailableWarning) return;
  Engine::Ptr<NoRvAvailableWarning> warning = spawnedNoRvAvailableWarning;
  warning->Hide([this, warning] {
    if (!warning) return;
    UIRoot::UnregisterUI(static_cast<IUIElement*>(warning.get()));
    Engine::Object::Destroy(warning->gameObject());
    if (spawnedNoRvAvailableWarning == warning) spawnedNoRvAvailableWarning = {};
  });
}

}  // namespace Core::UI::Providers
