#pragma once
// A progress bar made of one machine bar per model of a machine that runs several models.
#include <vector>

#include "game/Core/UI/ProgressBar/AnimatedMachineProgressBar.h"

namespace Core::UI {

class ComplexAnimatedMachineProgressBar : public ProgressBar {
 public:
  std::vector<Engine::Ptr<AnimatedMachineProgressBar>> progress;

  const std::vector<Engine::Ptr<AnimatedMachineProgressBar>>& Bars() const { return progress; }
  // The first bar bound to the model.
  bool TryGetAnimatedMachineProgressBar(const Core::Interactable::AnimatedMachineBase* machineBase,
                                        Engine::Ptr<AnimatedMachineProgressBar>& bar) const;
};

}  // namespace Core::UI
