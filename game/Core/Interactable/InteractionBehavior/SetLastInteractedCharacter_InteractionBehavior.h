#pragma once
// Credits the place's next payment to the first character standing in an area (its income
// multiplier applies); completes 0.1 s (game time) later.
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class SetLastInteractedCharacter_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<ChainedInteractablePlace> workPlace;
  Engine::Ptr<Interactions::InteractableArea> getCharacterArea;

  // Editor fill: an unset place becomes the parent chained place.
  void OnValidate();

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
