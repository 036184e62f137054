#pragma once
// The object of one machine model that a machine holder shows or hides.
#include "engine/core/Component.h"
#include "game/Core/Interactable/AnimatedMachineBase.h"

namespace Core::Interactions {

class AnimatedMachineSlot : public Engine::Behaviour {
 public:
  Engine::Ptr<Core::Interactable::AnimatedMachineBase> machine;

  const Engine::Ptr<Core::Interactable::AnimatedMachineBase>& AnimatedMachine() const { return machine; }
  // A model is set and not busy.
  bool IsAvailable() const { return machine && !machine->IsBusy(); }
  // Fills an empty model with the first one among the children, inactive ones included.
  void Validate();
};

}  // namespace Core::Interactions
