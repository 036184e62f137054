#include "game/Core/Interactions/Interactor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/Core/Interactions/IDetectable.h"

namespace Core::Interactions {

void Interactor::Awake() {
  if (!trigger) trigger = GetComponent<Engine::Collider>();
  if (trigger) trigger->SetIsTrigger(true);
  auto body = GetComponent<Engine::Rigidbody>();
  if (!body) body = gameObject()->AddComponent<Engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
}

void Interactor::Init(Character* character) {
  // The character is the component that owns this interactor or its owner; hold it weakly.
  Engine::Ptr<Character> held(character);
  getCharacter = [held]() { return held.get(); };
}

void Interactor::Init(std::function<Character*()> getter) { getCharacter = std::move(getter); }

void Interactor::Enable() {
  if (trigger) trigger->SetEnabled(true);
}

void Interactor::Disable() {
  if (trigger) trigger->SetEnabled(false);
}

void Interactor::OnTriggerEnter(Engine::Collider* other) {
  if (!other) return;
  if (auto target = other->gameObject()->GetComponent<IInteractable>()) target->Interact(CurrentCharacter());
}

void Interactor::OnTriggerExit(Engine::Collider* other) {
  if (!other) return;
  if (auto target = other->gameObject()->GetComponent<IDetectable>()) target->StopInteract(CurrentCharacter());
}

}  // namespace Core::Interactions
