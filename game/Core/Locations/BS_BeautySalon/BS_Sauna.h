#pragma once
// The salon's sauna: customers walk in and run its chain; a finished customer walks on at once
// (a VIP visitor of a reserved sauna to the exit), or waits inside until a next place has room.
#include "game/Core/Interactable/ChainedInteractablePlace.h"

namespace Core::Interactable {

class BS_Sauna : public ChainedInteractablePlace {
 public:
  void LeaveActor() override;
  bool IsWaitingToLeave() const { return waitingToLeave_; }

 protected:
  void Awake() override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

 private:
  bool waitingToLeave_ = false;
};

}  // namespace Core::Interactable
