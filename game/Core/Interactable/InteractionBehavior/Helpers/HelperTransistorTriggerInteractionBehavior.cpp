#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperTransistorTriggerInteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void HelperTransistorTriggerInteractionBehavior::Subscribe() {
  HelperBaseInteractionBehavior::Subscribe();
  if (!triggerArea) return;
  enterId_ = triggerArea->OnEnterArea.Add([this](::Core::Characters::IInteractableObject* c) { TriggerArea_OnEnterArea(c); }, this);
  exitId_ = triggerArea->OnExitArea.Add([this](::Core::Characters::IInteractableObject* c) { TriggerArea_OnExitArea(c); }, this);
}

void HelperTransistorTriggerInteractionBehavior::Unsubscribe() {
  HelperBaseInteractionBehavior::Unsubscribe();
  if (triggerArea) {
    triggerArea->OnEnterArea.Remove(enterId_);
    triggerArea->OnExitArea.Remove(exitId_);
  }
  enterId_ = exitId_ = 0;
}

void HelperTransistorTriggerInteractionBehavior::TriggerArea_OnEnterArea(::Core::Characters::IInteractableObject* /*character*/) {
  if (!settings.IgnoreEnter) Respond(settings.EnterResponse);
}

void HelperTransistorTriggerInteractionBehavior::TriggerArea_OnExitArea(::Core::Characters::IInteractableObject* /*character*/) {
  if (!settings.IgnoreExit) Respond(settings.ExitResponse);
}

void HelperTransistorTriggerInteractionBehavior::Respond(const TriggerResponse& response) {
  auto* transistor = dynamic_cast<Transistor_InteractionBehavior*>(referenceInteractionBehavior.get());
  if (!transistor) {
    Engine::Log::Error("Transistor trigger " + gameObject()->name() + " has no transistor step beside it", this);
    return;
  }
  transistor->ChangeActive(response.IsActive(), response.InvokeEvent);
}

}  // namespace Core::Interactable::InteractionBehavior
