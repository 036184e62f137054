/*
 * Swaps a visitor's clothes on events of the place's actor holder. The reserve handler dresses the
 * actor and records it in swimDressed, and the leave handler changes back only actors found there.
 * The leave handler does not look at the reservation, so a visitor dressed during one gets its own
 * clothes back even if the reservation has ended meanwhile.
 */
#include "game/Core/Interactable/ChainedInteractablePlaceUndressingVIPHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/BS_VIPActorDressHelper.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"

namespace Core::Interactable {

using Core::Characters::Actors::Helpers::BS_VIPActorDressHelper;

void ChainedInteractablePlaceUndressingVIPHelper::Awake() {
  interactablePlace = GetComponent<ChainedInteractablePlace>();
  if (!interactablePlace) {
    Engine::Log::Error("Undressing helper " + gameObject()->name() + " has no chained place on its object.", gameObject());
    return;
  }
  // Kept apart from the place's own field so that OnDestroy removes the listeners from the same
  // holder they were added to.
  subscribedHolder = interactablePlace->actorsHolder;
  if (!subscribedHolder) return;
  subscribedHolder->OnActorReserve.Add(this, &ChainedInteractablePlaceUndressingVIPHelper::ActorsHolder_OnActorReserve);
  subscribedHolder->OnFirstActorLeft.Add(this, &ChainedInteractablePlaceUndressingVIPHelper::ActorsHolder_OnFirstActorLeft);
}

void ChainedInteractablePlaceUndressingVIPHelper::OnDestroy() {
  if (!subscribedHolder) return;
  subscribedHolder->OnActorReserve.Remove(this, &ChainedInteractablePlaceUndressingVIPHelper::ActorsHolder_OnActorReserve);
  subscribedHolder->OnFirstActorLeft.Remove(this,
                                            &ChainedInteractablePlaceUndressingVIPHelper::ActorsHolder_OnFirstActorLeft);
  subscribedHolder.reset();
}

void ChainedInteractablePlaceUndressingVIPHelper::ActorsHolder_OnActorReserve(Core::Interactions::ActorSlot* /*slot*/,
                                                                              Actor* actor) {
  // The reservation is read at the moment the slot is given; a visitor that got its slot earlier
  // is not dressed afterwards.
  if (!actor || !interactablePlace || !interactablePlace->IsReserved()) return;
  auto helper = actor->gameObject()->GetComponent<BS_VIPActorDressHelper>();
  if (!helper) return;
  helper->ChangeDressToSwim(actor);
  // Entries go in non-null, so one that tests null has lost its actor and would never be erased by
  // the leave handler.
  std::erase_if(swimDressed, [](const Engine::Ptr<Actor>& known) { return !known; });
  // An actor given another slot is recorded once, which lets the single erase on leaving forget it
  // completely.
  if (std::find(swimDressed.begin(), swimDressed.end(), Engine::Ptr<Actor>(actor)) == swimDressed.end()) {
    swimDressed.emplace_back(actor);
  }
}

void ChainedInteractablePlaceUndressingVIPHelper::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  auto known = std::find(swimDressed.begin(), swimDressed.end(), Engine::Ptr<Actor>(actor));
  if (!actor || known == swimDressed.end()) return;
  swimDressed.erase(known);
  if (auto helper = actor->gameObject()->GetComponent<BS_VIPActorDressHelper>()) helper->ChangeDressToDefault(actor);
}

}  // namespace Core::Interactable
