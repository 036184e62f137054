#pragma once
// The carry contract lives in Core::Interactions; this name stays while code elsewhere moves over.
#include "game/Core/Interactions/IAssistantInteractable.h"

namespace Core::Interactable {
using Core::Interactions::IAssistantInteractable;
}  // namespace Core::Interactable
