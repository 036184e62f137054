#pragma once
// Sets an interaction counter's count, optionally running its sequence when the condition holds;
// completes inside its start.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionsCounter.h"

namespace Core::Interactable::InteractionBehavior {

class SetInteractionsToCounter_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<InteractionsCounter> targetCounter;
  int setCount = 0;
  bool updateCounter = false;

  // Editor fill: an unset counter becomes the one on this object or above it.
  void OnValidate();

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
