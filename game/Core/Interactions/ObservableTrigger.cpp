#include "game/Core/Interactions/ObservableTrigger.h"

void ObservableTrigger::Interact(Core::Characters::IInteractableObject* character) {
  if (character && character->Type() == interactedCharacter) OnEnterTrigger.Invoke();
}

void ObservableTrigger::StopInteract(Core::Characters::IInteractableObject* character) {
  if (character && character->Type() == interactedCharacter) OnExitTrigger.Invoke();
}
