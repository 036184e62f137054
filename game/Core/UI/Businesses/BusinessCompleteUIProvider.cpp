#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

BusinessCompleteUIProvider::~BusinessCompleteUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void BusinessCompleteUIProvider::Initialize(const ::Core::Businesses::CompletedBusinessData& data) {
  if (!Instance) {
    Engine::Log::Warning("BusinessCompleteUIProvider is not awake; the business-completed window is not shown.");
    return;
  }
  Instance->InternalInitialize(data);
}

void BusinessCompleteUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void BusinessCompleteUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

bool BusinessCompleteUIProvider::IsSpawned() { return Instance && Instance->spawnedUI; }

void BusinessCompleteUIProvider::Despawn() {
  if (Instance) Instance->InternalDespawn();
}

void BusinessCompleteUIProvider::InternalInitialize(const ::Core::Businesses::CompletedBusinessData& data) {
  if (!spawnedUI) {
    auto window = Engine::Instantiate(mainUIPrefab);
    spawnedUI = window ? window->GetComponent<::Core::UI::BusinessCompleteUI>() : Engine::Ptr<::Core::UI::BusinessCompleteUI>();
    if (!spawnedUI) {
      Engine::Log::Error("BusinessCompleteUIProvider has no window template; the business-completed window is not shown.");
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    UIRoot::RegisterUI(generalOrder, static_cast<IUIElement*>(spawnedUI.get()));
  }
  spawnedUI->Initialize(data);
}

void BusinessCompleteUIProvider::InternalShow() {
  QueueWindow(&mainUIPrefab, 0.0f, spawnedUI, [this] { OnShow(); });
}

void BusinessCompleteUIProvider::InternalHide() {
  if (!spawnedUI) return;
  spawnedUI->Hide([this] { InternalDespawn(); });
  OnHide();
  clearFromChain_.Invoke(&mainUIPrefab);
}

void BusinessCompleteUIProvider::InternalDespawn() {
  if (!spawnedUI) return;
  UIRoot::UnregisterUI(static_cast<IUIElement*>(spawnedUI.get()));
  Engine::Object::Destroy(spawnedUI->gameObject());
  spawnedUI = {};
  OnDespawn.Invoke();
}

}  // namespace Core::UI::Providers
