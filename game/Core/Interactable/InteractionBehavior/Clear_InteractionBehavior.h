#pragma once
// The cleaning wait: an area wait of its own kind, so cleaning places can be told apart.
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class Clear_InteractionBehavior : public WaitTimeInArea_InteractionBehavior {};

}  // namespace Core::Interactable::InteractionBehavior
