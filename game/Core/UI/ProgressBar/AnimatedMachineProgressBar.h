#pragma once
// A progress bar bound to one animated machine model: a waiting state and a running state that
// fills over the model's produce time.
#include "game/Core/Interactable/AnimatedMachineBase.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::UI {

class AnimatedMachineProgressBar : public ProgressBar {
 public:
  Engine::Ptr<Core::Interactable::AnimatedMachineBase> animatedMachine;

  // Waiting: fill reset, bar shown, icon set, red parts on.
  void ShowBars(std::shared_ptr<const Sprite> sprite);
  // Running: red parts off, fill reset, a fill to full over the model's produce time, icon set.
  void HideBars(std::shared_ptr<const Sprite> sprite);
  bool IsEqual(const Core::Interactable::AnimatedMachineBase* other) const;
};

}  // namespace Core::UI
