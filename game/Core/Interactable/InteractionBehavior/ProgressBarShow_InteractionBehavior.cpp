/*
 * Shows a bar on each run and, if asked, during Init.
 */
#include "game/Core/Interactable/InteractionBehavior/ProgressBarShow_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void ProgressBarShow_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  if (showOnInit && IsGetFromScene() && progressBar) progressBar->Show();
}

void ProgressBarShow_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // The bar is looked up anew on each run, so it follows the customer being served then.
  if (auto* bar = GetProgressBar(getProgressBarFrom, progressBar.get(), *this)) bar->Show();
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
