#pragma once
// What the hot dog truck's seat and standing spot do alike with their front customer: hand him the
// item brought, and send him on to the slot found ahead, or keep him waiting at the front.
#include <functional>

#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/InteractableItems/Item.h"

namespace Core::Interactable::HotDogTruckCustomer {

using Actor = Core::Characters::Actors::Actor;
using Item = Core::InteractableItems::Items::Item;

// The item goes into the customer's right hand through its takeable part; nothing without either.
void TakeToRightHand(Actor& actor, Item& item);

// Walks the place's current customer to `slot` and moves the place's queue up. Without a slot the
// customer stays at the front (logged once, when he starts waiting); false then.
bool SendOn(InteractablePlace& place, Core::Interactions::ActorSlot* slot, std::function<void()> onArrive,
            bool wasWaiting);

}  // namespace Core::Interactable::HotDogTruckCustomer
