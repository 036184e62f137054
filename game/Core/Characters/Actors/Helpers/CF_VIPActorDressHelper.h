#pragma once
// Marks the clothing factory's VIP customer; the factory's registry treats its carrier as a VIP.
#include "engine/core/Component.h"

namespace Core::Characters::Actors::Helpers {

class CF_VIPActorDressHelper : public Engine::Behaviour {};

}  // namespace Core::Characters::Actors::Helpers
