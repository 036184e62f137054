/*
 * Activates or deactivates the whole game object that carries the interactor, so other components
 * on that object are switched with it.
 */
#include "game/Core/Characters/IInteractorOwner.h"

#include "game/Core/Interactions/Interactor.h"

namespace Core::Characters {

void IInteractorOwner::EnableInteractor() {
  if (auto* interactor = Interactor()) interactor->gameObject()->SetActive(true);
}

void IInteractorOwner::DisableInteractor() {
  if (auto* interactor = Interactor()) interactor->gameObject()->SetActive(false);
}

}  // namespace Core::Characters
