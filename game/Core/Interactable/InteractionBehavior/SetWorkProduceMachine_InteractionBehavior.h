#pragma once
// Switches a produce machine on or off; completes inside its start.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/ProduceMachine.h"

namespace Core::Interactable::InteractionBehavior {

class SetWorkProduceMachine_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<ProduceMachine> produceMachine;
  bool isWork = false;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
