/*
 * Tests each pointer press as a ray from the main camera against this object's own collider, so
 * nothing standing in front of it is considered, and raises OnTriggered on a hit within
 * kMaxDistance. Awake finds the collider, camera and input service; Start subscribes to the
 * service found there, and without one the trigger stays silent.
 */
#include "game/Core/Input/WorldRaycastTrigger.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Helpers {

using Infrastructure::Services::InputSystem;
using Infrastructure::Services::Service;

void WorldRaycastTrigger::Awake() {
  collider = GetComponent<Engine::Collider>();
  mainCamera = Engine::Camera::main();
  if (Service::Has<InputSystem>()) Service::SetTo(inputSystem);
}

void WorldRaycastTrigger::Start() {
  if (inputSystem) inputSystem->OnPointerDownEvent.Add(this, &WorldRaycastTrigger::InputSystem_OnPointerDownEvent);
}

void WorldRaycastTrigger::OnDestroy() {
  if (inputSystem) inputSystem->OnPointerDownEvent.Remove(this, &WorldRaycastTrigger::InputSystem_OnPointerDownEvent);
}

void WorldRaycastTrigger::InputSystem_OnPointerDownEvent(Engine::Vector2 position) {
  if (!collider || !mainCamera) return;
  Engine::RaycastHit hit;
  if (!collider->Raycast(mainCamera->ScreenPointToRay(position), hit, kMaxDistance)) return;
  // The interface is searched last, so the tag list is built only for presses that already hit the
  // collider.
  if (!exceptionTags.empty()) {
    std::vector<std::string> tags;
    tags.reserve(exceptionTags.size());
    for (const Tag& t : exceptionTags) tags.push_back(t.tag);
    if (Extensions::IsPointerOverUIObject(tags)) return;
  }
  OnTriggered.Invoke();
}

}  // namespace Core::Helpers
