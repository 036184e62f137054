#pragma once
// The carry contract lives in Core::Interactions; this name stays while code elsewhere moves over.
#include "game/Core/Interactions/IItemSpawner.h"

namespace Core::Interactable {
using Core::Interactions::IItemSpawner;
}  // namespace Core::Interactable
