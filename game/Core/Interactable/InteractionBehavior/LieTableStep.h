#pragma once
// What the lie-table steps share: the table moves the place's customer, and the step completes
// after the kind's own duration on the kind's own clock, however long the table's movement takes.
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"
#include "game/Core/Interactable/LieTable.h"

namespace Core::Interactable::InteractionBehavior {

// Kind is the step class, which gives its duration through Duration(); no slot is added.
template <class Kind, void (::Core::Interactable::LieTable::*Operation)(::Core::Characters::Actors::Actor*),
          StepDelays::Clock DelayClock>
class LieTableStep : public InteractionBehaviorBase {
 public:
  Engine::Ptr<InteractablePlace> interactablePlace;
  Engine::Ptr<::Core::Interactable::LieTable> lieTable;

  // Editor fill: an unset place and table are taken from the parents.
  void OnValidate() {
    if (!interactablePlace) interactablePlace = gameObject()->template GetComponentInParent<InteractablePlace>(true);
    if (!lieTable) lieTable = gameObject()->template GetComponentInParent<::Core::Interactable::LieTable>(true);
  }

  void DoNeedInteraction() override {
    InteractionBehaviorBase::DoNeedInteraction();
    if (lieTable && interactablePlace) ((*lieTable).*Operation)(interactablePlace->CurrentActor());
    pendingComplete_ = StepDelays::CompleteAfter(this, static_cast<const Kind&>(*this).Duration(), DelayClock);
  }
  void StartInteraction() override {}
  void StopInteraction() override {}
  void OnDestroy() override { StepDelays::Cancel(pendingComplete_); }

 private:
  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
