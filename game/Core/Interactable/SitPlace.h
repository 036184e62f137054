#pragma once
// A seat place: a chained place that scenes use as it is; its steps seat and stand the customer.
#include "game/Core/Interactable/ChainedInteractablePlace.h"

namespace Core::Interactable {

class SitPlace : public ChainedInteractablePlace {};

}  // namespace Core::Interactable
