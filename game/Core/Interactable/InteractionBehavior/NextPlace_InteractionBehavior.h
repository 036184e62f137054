#pragma once
// Sends the place's current customer to a slot of one of its own list of places, chosen in a
// shuffled order; completes inside its start. With no place offering a slot the customer stays
// where it is (chains wait for room before this step).
#include <vector>

#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class NextPlace_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::vector<Engine::Ptr<InteractablePlace>> nextPlaces;

  void DoNeedInteraction() override;

  // The first place of a uniformly shuffled copy of the list that offers a slot.
  virtual bool GetAvailableSlotInNextPlace(Engine::Ptr<Interactions::ActorSlot>& slot);
};

}  // namespace Core::Interactable::InteractionBehavior
