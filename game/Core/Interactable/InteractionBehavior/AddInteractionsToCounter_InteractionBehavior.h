#pragma once
// Adds to an interaction counter; completes inside its start. A fast-forward still adds.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionsCounter.h"

namespace Core::Interactable::InteractionBehavior {

class AddInteractionsToCounter_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<InteractionsCounter> counter;
  int interactions = 1;

  void DoNeedInteraction() override;
  void CompleteImmediately() override;

 private:
  void AddToCounter();
};

}  // namespace Core::Interactable::InteractionBehavior
