#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase_ConditionAction.h"

namespace Core::Interactable::InteractionBehavior {

using Self = InteractionBehaviorBase_ConditionAction;

Self::~InteractionBehaviorBase_ConditionAction() {
  if (interactionBehavior) interactionBehavior->OnCompleteInteraction.Remove(this, &Self::Step_OnCompleteInteraction);
}

IConditionAction& Self::OnComplete(std::function<void()> callback) {
  onComplete = std::move(callback);
  return *this;
}

void Self::InitializeConditionAction() {
  if (interactionBehavior) interactionBehavior->Init();
}

void Self::Execute() {
  if (!interactionBehavior) return;
  interactionBehavior->OnCompleteInteraction.Add(this, &Self::Step_OnCompleteInteraction);
  interactionBehavior->DoNeedInteraction();
}

void Self::Step_OnCompleteInteraction(InteractionBehaviorBase* step) {
  if (step) step->OnCompleteInteraction.Remove(this, &Self::Step_OnCompleteInteraction);
  std::function<void()> callback = std::move(onComplete);
  onComplete = nullptr;
  if (callback) callback();
}

void Self::Destruct() {
  if (interactionBehavior) interactionBehavior->DoCompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
