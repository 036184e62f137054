#pragma once
// A bare trigger for one character type: tells its listeners when that character starts and
// stops touching it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Interactions/IDetectable.h"

class ObservableTrigger : public Engine::Behaviour, public Core::Interactions::IDetectable {
 public:
  Engine::Event<> OnEnterTrigger;
  Engine::Event<> OnExitTrigger;
  Core::Characters::CharacterType interactedCharacter = Core::Characters::CharacterType::Player;

  // Kept for the interface; the trigger reacts regardless.
  bool IsInteractionEnabled() const override { return isInteractionEnabled; }
  void SetIsInteractionEnabled(bool value) override { isInteractionEnabled = value; }
  void Interact(Core::Characters::IInteractableObject* character) override;
  void StopInteract(Core::Characters::IInteractableObject* character) override;

 private:
  bool isInteractionEnabled = false;
};
