#pragma once
// Finds a free slot of a next place (the place's own choice, or a NextPlace step's) and, by
// default, reserves it, for a later step to send the customer there. With no free slot it logs
// once and looks again every frame, completing when one is found; otherwise the place would stay
// on this step for good.
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/NextPlace_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class GetNextPlace_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class NextPlaceSource { InteractablePlace = 0, NextPlace_InteractionBehavior = 1 };

  NextPlaceSource nextPlaceSource = NextPlaceSource::InteractablePlace;
  Engine::Ptr<NextPlace_InteractionBehavior> nextPlaceInteractionBehavior;
  bool isReserve = true;
  Engine::Ptr<Interactions::ActorSlot> nextPlace;

  bool IsNextPlaceSourceInteractablePlace() const { return nextPlaceSource == NextPlaceSource::InteractablePlace; }
  // The slot of the last run, once: the read clears it.
  Engine::Ptr<Interactions::ActorSlot> NextPlace();

  void DoNeedInteraction() override;

  void OnDestroy() override;

 private:
  bool TryFind();
  void Take();
  Engine::Routine LookAgain();

  Engine::RoutineHandle lookAgain_;
};

}  // namespace Core::Interactable::InteractionBehavior
