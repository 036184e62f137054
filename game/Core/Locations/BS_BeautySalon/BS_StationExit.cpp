#include "game/Core/Locations/BS_BeautySalon/BS_StationExit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"

namespace Core::Interactable::BS_StationExit {

bool SendOn(ChainedInteractablePlace& station, bool wasWaiting) {
  auto* actor = station.CurrentActor();
  if (!actor) return true;
  Engine::Ptr<Core::Interactions::ActorSlot> slot;
  if (station.IsReserved()) {
    if (station.despawnPlace) station.despawnPlace->TryGetAvailableSlot(slot);
  } else {
    station.GetAvailableSlotInNextPlace(slot);
  }
  if (!slot || !actor->TaskManager()) {
    if (!wasWaiting) {
      Engine::Log::Error("Something went wrong.. Actor can't leave. All next places are not available in " +
                             station.gameObject()->name() + ".",
                         station.gameObject());
    }
    return false;
  }
  actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
  return true;
}

}  // namespace Core::Interactable::BS_StationExit
