/*
 * Turns the player's touch on the zone into OnTriggered, and finds the camera controller and the
 * hero through the service registry.
 */
#include "game/Core/Characters/Managers/ManagerOfferTrigger.h"

#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

void ManagerOfferTrigger::Awake() {
  if (!collider) collider = GetComponent<Engine::Collider>();
  if (::Infrastructure::Services::Service::Has<::Infrastructure::Services::CameraController>())
    cameraController = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::CameraController>();
}

void ManagerOfferTrigger::Interact(::Core::Characters::IInteractableObject* character) {
  // The flag starts false, so touches are ignored until SetIsInteractionEnabled(true) is called.
  if (!character || !isInteractionEnabled || character->Type() != ::Core::Characters::CharacterType::Player) return;
  OnTriggered.Invoke(character);
}

::Core::Characters::Player::Hero* ManagerOfferTrigger::Hero() const {
  namespace Svc = ::Infrastructure::Services;
  // Looked up anew on each call, never cached; callers must expect null.
  if (!Svc::Service::Has<Svc::GameFactory>()) return nullptr;
  return Svc::Service::Get<Svc::GameFactory>()->Player().get();
}
