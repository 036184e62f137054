#include "engine/core/GameObject.h"
#include "game/Core/Interactions/AnimatedMachineSlot.h"

namespace Core::Interactions {

void AnimatedMachineSlot::Validate() {
  if (!machine) machine = GetComponentInChildren<Core::Interactable::AnimatedMachineBase>(true);
}

}  // namespace Core::Interactions
