/*
 * Switches one machine's bar between waiting and running by combining the base bar's calls, and
 * tells which machine it belongs to.
 */
#include "game/Core/UI/ProgressBar/AnimatedMachineProgressBar.h"

namespace Core::UI {

void AnimatedMachineProgressBar::ShowBars(std::shared_ptr<const Sprite> sprite) {
  ResetFill();
  Show();
  SetIcon(std::move(sprite));
  ChangeToRedBar(true);
}

void AnimatedMachineProgressBar::HideBars(std::shared_ptr<const Sprite> sprite) {
  ChangeToRedBar(false);
  // Emptied first so the fill climbs from 0; with no machine bound the fill time is 0.
  ResetFill();
  Fill(animatedMachine ? animatedMachine->ProduceTime() : 0.0f, 1.0f);
  SetIcon(std::move(sprite));
}

bool AnimatedMachineProgressBar::IsEqual(const Core::Interactable::AnimatedMachineBase* other) const {
  return other && animatedMachine.get() == other;
}

}  // namespace Core::UI
