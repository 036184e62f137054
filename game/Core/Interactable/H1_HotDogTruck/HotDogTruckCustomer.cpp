#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckCustomer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"

namespace Core::Interactable::HotDogTruckCustomer {

void TakeToRightHand(Actor& actor, Item& item) {
  Engine::Ptr<Core::InteractableItems::ITakeableBehavior> takeable;
  if (!actor.characterVisual || !item.TryGetInteractableItemsBehavior(takeable)) return;
  takeable->Take(actor.characterVisual->RightHand());
}

bool SendOn(InteractablePlace& place, Core::Interactions::ActorSlot* slot, std::function<void()> onArrive,
            bool wasWaiting) {
  Actor* actor = place.CurrentActor();
  if (!actor) return true;
  if (!slot || !actor->TaskManager()) {
    // Never sent to no slot, and not through the exit: he keeps the front until a next place has room.
    if (!wasWaiting) {
      Engine::Log::Error("Something went wrong.. Actor can't leave. All next places are not available in " +
                             place.gameObject()->name() + ".",
                         place.gameObject());
    }
    return false;
  }
  actor->TaskManager()->SetDestinationTask(slot, false, std::move(onArrive));
  if (auto* holder = place.ActorsHolder()) holder->MoveQueue();
  return true;
}

}  // namespace Core::Interactable::HotDogTruckCustomer
