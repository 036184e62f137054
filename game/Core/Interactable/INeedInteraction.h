#pragma once
// The carry contract lives in Core::Interactions; this name stays while code elsewhere moves over.
#include "game/Core/Interactions/INeedInteraction.h"

namespace Core::Interactable {
using Core::Interactions::INeedInteraction;
}  // namespace Core::Interactable
