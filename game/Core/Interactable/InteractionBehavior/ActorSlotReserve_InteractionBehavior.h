#pragma once
// Sets or clears a slot's manual reservation; completes inside its start.
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class ActorSlotReserve_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Interactions::ActorSlot> targetSlot;
  bool isReserve = false;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
