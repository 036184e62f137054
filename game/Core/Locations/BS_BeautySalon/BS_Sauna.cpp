#include "game/Core/Locations/BS_BeautySalon/BS_Sauna.h"

#include "engine/core/World.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Locations/BS_BeautySalon/BS_StationExit.h"

namespace Core::Interactable {

void BS_Sauna::Awake() {
  if (!despawnPlace) despawnPlace = Engine::FindObjectOfType<DespawnPlace>();
  ChainedInteractablePlace::Awake();
}

void BS_Sauna::LeaveActor() { waitingToLeave_ = !BS_StationExit::SendOn(*this, waitingToLeave_); }

void BS_Sauna::NextPlace_OnSlotAvailable(InteractablePlace* place) {
  if (waitingToLeave_) {
    LeaveActor();
    return;
  }
  ChainedInteractablePlace::NextPlace_OnSlotAvailable(place);
}

void BS_Sauna::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  waitingToLeave_ = false;
  ChainedInteractablePlace::ActorsHolder_OnFirstActorLeft(actor);
}

}  // namespace Core::Interactable
