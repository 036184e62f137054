/*
 * Runs several production cycles side by side, each shown by an animated model from the holder.
 * SpawnOutput is overridden to start a free model instead of producing; the inherited SpawnOutput
 * runs later, when that model reports completion. Progress bars are looked up by model, hidden
 * when its cycle starts and shown again if it ends with the first input empty and the machine not
 * busy.
 */
#include "game/Core/Interactable/Complex_ProduceMachine.h"

namespace Core::Interactable {

using Core::UI::AnimatedMachineProgressBar;
using Core::UI::ComplexAnimatedMachineProgressBar;

// Only the first input's bar is used. The null returned without inputs passes through the callers'
// dynamic_cast and makes them skip the bars.
Core::UI::ProgressBar* Complex_ProduceMachine::ProgressBar() const {
  return inputs.empty() ? nullptr : inputs.front().progressBar.get();
}

void Complex_ProduceMachine::Validate() {
  if (!animatedMachineHolder) animatedMachineHolder = GetComponentInChildren<Core::Interactions::AnimatedMachineHolder>(true);
}

std::shared_ptr<const Engine::Rendering::Sprite> Complex_ProduceMachine::FirstInputIcon() const {
  return !inputs.empty() && inputs.front().item ? inputs.front().item->icon : nullptr;
}

std::shared_ptr<const Engine::Rendering::Sprite> Complex_ProduceMachine::FirstOutputIcon() const {
  if (possibleRecepts.empty() || !possibleRecepts.front() || possibleRecepts.front()->receptOutput.empty()) return nullptr;
  const auto* item = possibleRecepts.front()->receptOutput.front().item;
  return item ? item->icon : nullptr;
}

// A cycle starts whenever a model is free and a recipe is complete, also while others still run.
void Complex_ProduceMachine::TryToMoveItemsToMachine() {
  // Worked out afresh before the inherited method runs, so one running cycle does not block the
  // next. A missing holder counts as busy.
  isBusy = !animatedMachineHolder || animatedMachineHolder->IsEmpty();
  Recept_ProduceMachine::TryToMoveItemsToMachine();
}

void Complex_ProduceMachine::SpawnOutput() {
  Engine::Ptr<AnimatedMachineBase> model;
  if (!animatedMachineHolder || !animatedMachineHolder->TryGetFirstAvailableMachine(model)) return;
  Engine::Ptr<Complex_ProduceMachine> self = this;
  // The callback is set before Play so that even an immediate completion is caught, and it tests
  // self because the machine may be gone when the animation ends.
  model->OnComplete([self, model] {
    if (self) self->Model_OnComplete(model);
  });
  model->Play();
  const auto icon = FirstOutputIcon();
  ProcessBar(model.get(), [&icon](AnimatedMachineProgressBar& bar) { bar.HideBars(icon); });
}

void Complex_ProduceMachine::Model_OnComplete(const Engine::Ptr<AnimatedMachineBase>& model) {
  Engine::Ptr<Complex_ProduceMachine> self = this;
  Recept_ProduceMachine::SpawnOutput();
  // The inherited call can run other code, so the machine is checked again before its members are
  // read.
  if (!self) return;
  // A first input without a holder does not count as empty, so the bars stay hidden.
  const bool inputEmpty = !inputs.empty() && inputs.front().itemsHolder && inputs.front().itemsHolder->IsEmpty();
  if (inputEmpty && !isBusy && model) {
    const auto icon = FirstInputIcon();
    ProcessBar(model.get(), [&icon](AnimatedMachineProgressBar& bar) { bar.ShowBars(icon); });
  }
}

void Complex_ProduceMachine::ProcessBar(AnimatedMachineBase* model,
                                        const std::function<void(AnimatedMachineProgressBar&)>& callback) {
  auto* complex = dynamic_cast<ComplexAnimatedMachineProgressBar*>(ProgressBar());
  Engine::Ptr<AnimatedMachineProgressBar> bar;
  // The callback runs before this method returns or not at all, which lets callers capture their
  // local icon by reference.
  if (complex && complex->TryGetAnimatedMachineProgressBar(model, bar)) callback(*bar);
}

void Complex_ProduceMachine::CheckToShowBars() {
  auto* complex = dynamic_cast<ComplexAnimatedMachineProgressBar*>(ProgressBar());
  if (!complex) return;
  const auto icon = FirstInputIcon();
  for (const auto& bar : complex->Bars()) {
    if (bar) bar->ShowBars(icon);
  }
}

// The waiting bars are shown after each completion instead.
void Complex_ProduceMachine::ItemsHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {}

}  // namespace Core::Interactable
