#pragma once
// A waiting line in front of other places: its front customer walks on as soon as any next place
// has a free slot, and room ahead is passed on to the places feeding the line.
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactions {

class InteractableQueue : public Core::Interactable::InteractablePlace {
 public:
  Engine::RoutineHandle tryLeaveActorRoutine;

  void StartInteraction() override {}
  void CompleteInteraction() override {}
  void StopInteraction() override {}

  // Replaces the running wait with a new one on the queue's own object.
  virtual Engine::RoutineHandle TryLeaveActorRoutine();
  virtual void Item_OnSlotAvailable(Core::Interactable::InteractablePlace* place);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;

  Engine::Routine WaitAndLeaveActor();

 private:
  // The places listened to, so a later change of the list still unsubscribes them all.
  std::vector<Engine::Ptr<Core::Interactable::InteractablePlace>> listenedPlaces;
};

}  // namespace Core::Interactions
