#pragma once
// The timed wait in an area under a name of its own, with the wait's defaults.
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class RegisterWithItem_InteractionBehavior : public WaitTimeInArea_InteractionBehavior {};

}  // namespace Core::Interactable::InteractionBehavior
