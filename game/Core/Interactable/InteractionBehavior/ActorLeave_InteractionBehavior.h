#pragma once
// Lets the place's customer leave: by the place's own choice, or to the slot a GetNextPlace step
// found. Listeners of OnStartInteraction may replace the action of the run. Completes inside its
// start.
#include <functional>

#include "game/Core/Interactable/InteractionBehavior/GetNextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class ActorLeave_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<InteractablePlace> workPlace;
  bool useGetter = false;
  Engine::Ptr<GetNextPlace_InteractionBehavior> getter;
  std::function<void()> leaveAction;

  // Editor fill: an unset place becomes the parent place.
  void OnValidate();

  void DoNeedInteraction() override;

  void SetLeaveAction(std::function<void()> action) { leaveAction = std::move(action); }
  void InvokeLeaveAction() {
    if (leaveAction) leaveAction();
  }
  void LeaveActor();
};

}  // namespace Core::Interactable::InteractionBehavior
