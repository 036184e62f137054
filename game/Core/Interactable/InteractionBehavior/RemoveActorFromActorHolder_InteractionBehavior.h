#pragma once
// Frees the current customer of the place's queue while it stays where it is: its task is cleared
// without stopping and its slot is left. Completes inside its start.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class RemoveActorFromActorHolder_InteractionBehavior : public InteractionBehaviorBase {
 public:
  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
