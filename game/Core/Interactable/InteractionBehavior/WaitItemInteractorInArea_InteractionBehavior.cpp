/*
 * Tests characters for the expected item, first those already inside the area and then each one
 * that enters. Both paths go through Carries, and the watch is set up only when nobody inside
 * qualifies.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitItemInteractorInArea_InteractionBehavior.h"

#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable::InteractionBehavior {

using Self = WaitItemInteractorInArea_InteractionBehavior;

// A null character, one without a holder, or an unset expected item all give false.
bool Self::Carries(Core::Characters::IInteractableObject* character) const {
  auto* owner = dynamic_cast<Core::Characters::IItemHolderOwner*>(character);
  auto* holder = owner ? owner->ItemsHolder() : nullptr;
  return holder && expectedItem && holder->HasItem(expectedItem->Type());
}

void Self::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (!interactableArea) return;
  for (const auto& character : interactableArea->CharactersInside()) {
    if (Carries(character.get())) {
      CompleteInteraction();
      return;
    }
  }
  entryWatch_.Watch(interactableArea.get(), this, &Self::Area_OnEnterArea);
}

void Self::Area_OnEnterArea(Core::Characters::IInteractableObject* character) {
  // An entry without the item leaves the watch running; it is DoCompleteInteraction that stops it.
  if (Carries(character)) CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
