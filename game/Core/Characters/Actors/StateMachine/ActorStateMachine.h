#pragma once
// Kept so authored customer templates that still carry it load; it does nothing.
#include "engine/core/Component.h"

namespace Core::Characters::Actors::StateMachine {

class ActorStateMachine : public Engine::Behaviour {};

}  // namespace Core::Characters::Actors::StateMachine
