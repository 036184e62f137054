#pragma once
// The widgets over the hero's head; the hero exposes them to the features that fill them.
#include "engine/core/Core.h"

namespace Core::UI {

class CharacterUI : public Engine::Behaviour {};

}  // namespace Core::UI
