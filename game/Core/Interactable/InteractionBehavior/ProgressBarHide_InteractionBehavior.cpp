/*
 * Hides a bar on each run and, if asked, already during Init, with one helper choosing between the
 * two ways of hiding.
 */
#include "game/Core/Interactable/InteractionBehavior/ProgressBarHide_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void ProgressBarHide_InteractionBehavior::HideBar(Core::UI::ProgressBar& bar) const {
  if (hideImmediately) bar.HideImmediately();
  else bar.Hide(true);
}

void ProgressBarHide_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  // Limited to the step's own bar; a customer's bar is looked up only when the step runs.
  if (hideOnInit && IsGetFromScene() && progressBar) HideBar(*progressBar);
}

void ProgressBarHide_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (auto* bar = GetProgressBar(getProgressBarFrom, progressBar.get(), *this)) HideBar(*bar);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
