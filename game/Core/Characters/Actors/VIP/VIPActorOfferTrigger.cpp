#include "game/Core/Characters/Actors/VIP/VIPActorOfferTrigger.h"

#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"

namespace Core::Characters::Actors {

void VIPActorOfferTrigger::Interact(::Core::Characters::IInteractableObject* interactableObject) {
  if (!interactableObject || interactableObject->Type() != CharacterType::Player || !isInteractionEnabled) return;
  ::Core::UI::Providers::VIPActorOfferUIProvider::Show();
}

}  // namespace Core::Characters::Actors
