#pragma once
// Stops the served customer's effects on the given channels; completes inside its start.
#include "game/Core/Characters/Actors/Helpers/ActorVFXListener.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class ActorVFXSourceCancel_InteractionBehavior : public InteractionBehaviorBase {
 public:
  ::Core::Characters::Actors::Helpers::VFXListenerChannel channelMask;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
