/*
 * Finds a machine's own bar by asking each child bar in list order, skipping empty entries.
 */
#include "game/Core/UI/ProgressBar/ComplexAnimatedMachineProgressBar.h"

namespace Core::UI {

bool ComplexAnimatedMachineProgressBar::TryGetAnimatedMachineProgressBar(
    const Core::Interactable::AnimatedMachineBase* machineBase, Engine::Ptr<AnimatedMachineProgressBar>& bar) const {
  for (const auto& candidate : progress) {
    if (candidate && candidate->IsEqual(machineBase)) {
      bar = candidate;
      return true;
    }
  }
  // Cleared on a miss so the caller does not keep a bar from an earlier search.
  bar = nullptr;
  return false;
}

}  // namespace Core::UI
