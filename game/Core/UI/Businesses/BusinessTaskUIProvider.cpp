/*
 * Forwards static calls to the one awake provider, and from there to the panel it made. If either
 * is absent, a call does nothing, or answers null or false. The panel exists only once
 * InitializeBusinessTaskUI has run, so show, hide and target requests made before that are
 * dropped, not kept for later.
 */
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

BusinessTaskUIProvider::~BusinessTaskUIProvider() {
  // A provider that woke later may already have taken Instance over; the comparison keeps the
  // older one's destruction from clearing the newer.
  if (Instance == this) Instance = nullptr;
}

void BusinessTaskUIProvider::InitializeBusinessTaskUI() {
  if (Instance) Instance->InternalInitializeBusinessTaskUI();
}
void BusinessTaskUIProvider::ShowBusinessTaskUI(::Core::TaskSystem::BusinessTaskData* data) {
  if (Instance) Instance->InternalShowBusinessTaskUI(data);
}
void BusinessTaskUIProvider::HideBusinessTaskUI() {
  if (Instance) Instance->InternalHideBusinessTaskUI();
}
void BusinessTaskUIProvider::HideImmediatelyBusinessTaskUI() {
  if (Instance) Instance->InternalHideImmediatelyBusinessTaskUI();
}
void BusinessTaskUIProvider::SetTargetBusinessTaskUI(Engine::Transform* target) {
  if (Instance) Instance->InternalSetTargetBusinessTaskUI(target);
}

Engine::Transform* BusinessTaskUIProvider::GetBusinessTaskUIContent() {
  // Both links are tested because ContentRectTransform is called on the panel itself.
  if (!Instance || !Instance->businessTaskUI) return nullptr;
  return Instance->businessTaskUI->ContentRectTransform();
}

bool BusinessTaskUIProvider::IsShowed() { return Instance && Instance->businessTaskUI && Instance->businessTaskUI->IsShowed(); }

void BusinessTaskUIProvider::InternalInitializeBusinessTaskUI() {
  // A repeated call keeps the present panel, so it is neither instantiated nor registered twice.
  if (businessTaskUI) return;
  businessTaskUI = Engine::Instantiate<::Core::UI::BusinessTaskUI>(businessTaksUIPrefab);
  if (!businessTaskUI) return;
  businessTaskUI->ManualAwake();
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(businessTaskUI.get()));
}

void BusinessTaskUIProvider::InternalShowBusinessTaskUI(::Core::TaskSystem::BusinessTaskData* data) {
  if (businessTaskUI) businessTaskUI->Show(data);
}
void BusinessTaskUIProvider::InternalHideBusinessTaskUI() {
  if (businessTaskUI) businessTaskUI->Hide();
}
void BusinessTaskUIProvider::InternalHideImmediatelyBusinessTaskUI() {
  if (businessTaskUI) businessTaskUI->HideImmediately();
}
void BusinessTaskUIProvider::InternalSetTargetBusinessTaskUI(Engine::Transform* target) {
  if (businessTaskUI) businessTaskUI->SetTarget(target);
}

}  // namespace Core::UI::Providers
