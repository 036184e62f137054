#pragma once
// A spot where a customer stops, spins and comes out in another outfit, then walks on to a next
// place (or to the fallback spot when none has room). It is offered as a destination only while a
// next place has room; a changed customer with nowhere to go keeps the front slot until a next
// place announces room.
#include <vector>

#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable {

class DressChangeSpot;

class AppearanceChangeSpotBase : public InteractablePlace {
 public:
  Engine::Ptr<DressChangeSpot> onSomeWrongTarget;
  // The whole spin, in game seconds; the outfit changes at its middle.
  float dressChangeAnimationTime = 1.5f;

  // No timed service.
  void StartInteraction() override {}
  void CompleteInteraction() override {}
  void StopInteraction() override {}
  bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) override;

  // Starts the change for the customer; the handle ends with it.
  virtual Engine::RoutineHandle ChangeDress(Actor* actor) = 0;
  virtual void LeaveDressChangedActor();
  virtual void Item_OnSlotAvailable(InteractablePlace* place);

  // A changed customer found no room anywhere and waits at the front.
  bool IsWaitingToLeave() const { return waitingToLeave_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;

  // Listens to the room announcements of the next places; again-safe.
  void ListenToNextPlaces(const std::vector<Engine::Ptr<InteractablePlace>>& places);
  void StopListeningToNextPlaces();

 private:
  bool waitingToLeave_ = false;
  std::vector<Engine::Ptr<InteractablePlace>> listenedNextPlaces_;
};

}  // namespace Core::Interactable
