#pragma once
// Shifts a queue forward (the n-th customer to the n-th slot); completes 0.01 s (game time) later.
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class MoveQueue_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Interactions::ActorHolder> targetActorHolder;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
