#pragma once
// One gate and the state to give it, raising the gate's event.
#include "engine/core/Core.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

struct TransistorState {
  Engine::Ptr<Transistor_InteractionBehavior> Transistor;
  bool State = false;

  void Apply() const {
    if (Transistor) Transistor->ChangeActive(State, true);
  }
};

}  // namespace Core::Interactable::InteractionBehavior
