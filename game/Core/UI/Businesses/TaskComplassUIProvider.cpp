/*
 * Spawns the compass on the first show, reuses it for repeated shows and destroys it on hide, so a
 * later show builds a new one. Without a live provider the static calls do nothing and IsShown is
 * false.
 */
#include "game/Core/UI/Businesses/TaskComplassUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Businesses/TaskCompassUI.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

TaskComplassUIProvider::~TaskComplassUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void TaskComplassUIProvider::TaskCompassUI_Show() {
  if (Instance) Instance->InternalShow();
}

void TaskComplassUIProvider::TaskCompassUI_Hide() {
  if (Instance) Instance->InternalHide();
}

bool TaskComplassUIProvider::IsShown() {
  return Instance && Instance->spawnedTaskCompassUI && Instance->spawnedTaskCompassUI->IsButtonShown();
}

void TaskComplassUIProvider::InternalShow() {
  if (!spawnedTaskCompassUI) {
    spawnedTaskCompassUI = Engine::Instantiate<::Core::UI::TaskCompassUI>(taskCompassUIPrefab);
    if (!spawnedTaskCompassUI) {
      Engine::Log::Error("TaskComplassUIProvider has no compass template; the task compass is not shown.");
      return;
    }
    // Done only for a new instance, so its press listener is in place before UIRoot gets the
    // element.
    spawnedTaskCompassUI->ManualAwake();
    UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(spawnedTaskCompassUI.get()));
  }
  spawnedTaskCompassUI->ShowButton();
}

void TaskComplassUIProvider::InternalHide() {
  if (!spawnedTaskCompassUI) return;
  auto compass = spawnedTaskCompassUI;
  // Cleared first, so IsShown is already false while the local copy is being taken down.
  spawnedTaskCompassUI = {};
  compass->HideButton();
  UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(compass.get()));
  Engine::Object::Destroy(compass->gameObject());
}

}  // namespace Core::UI::Providers
