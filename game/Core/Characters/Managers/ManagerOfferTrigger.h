#pragma once
// The touch zone on a manager: the player walking into it while it is enabled asks for the offer.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/dotnet/DateTime.h"
#include "engine/physics/Collider.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Interactions/IInteractable.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Infrastructure::Services {
class CameraController;
}

class ManagerOfferTrigger : public Engine::Behaviour, public ::Core::Interactions::IInteractable {
 public:
  Engine::Ptr<Engine::Collider> collider;
  ::Infrastructure::Services::CameraController* cameraController = nullptr;
  Engine::DateTime nextPossibleClickTime;
  Engine::Event<::Core::Characters::IInteractableObject*> OnTriggered;

  bool IsInteractionEnabled() const override { return isInteractionEnabled; }
  void SetIsInteractionEnabled(bool value) override { isInteractionEnabled = value; }
  // Only the player, and only while enabled.
  void Interact(::Core::Characters::IInteractableObject* character) override;
  ::Core::Characters::Player::Hero* Hero() const;

 protected:
  void Awake() override;

 private:
  bool isInteractionEnabled = false;
};
