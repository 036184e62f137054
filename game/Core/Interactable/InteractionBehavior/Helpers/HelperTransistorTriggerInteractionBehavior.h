#pragma once
// Drives the gate of the transistor next to it from a trigger area: every character entering or
// leaving sets the gate by the authored response, with or without the gate's event.
#include <cstdint>

#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class HelperTransistorTriggerInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  struct TriggerResponse {
    enum class State : int32_t { Active = 0, Inactive = 1 };
    State ActiveState = State::Active;
    bool InvokeEvent = false;
    bool IsActive() const { return ActiveState == State::Active; }
  };
  struct ResponseSettings {
    bool IgnoreEnter = false;
    TriggerResponse EnterResponse;
    bool IgnoreExit = false;
    TriggerResponse ExitResponse;
  };

  Engine::Ptr<::Core::Interactions::InteractableArea> triggerArea;
  ResponseSettings settings;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartInteraction(InteractionBehaviorBase* /*interactionBehavior*/) override {}
  void OnCompleteInteraction(InteractionBehaviorBase* /*interactionBehavior*/) override {}

 private:
  void TriggerArea_OnEnterArea(::Core::Characters::IInteractableObject* character);
  void TriggerArea_OnExitArea(::Core::Characters::IInteractableObject* character);
  void Respond(const TriggerResponse& response);

  Engine::SubscriptionId enterId_ = 0;
  Engine::SubscriptionId exitId_ = 0;
};

}  // namespace Core::Interactable::InteractionBehavior
