#pragma once
// The carry task lives in Core::Characters::Assistants; this name stays while code elsewhere moves
// over.
#include "game/Core/Characters/Assistants/ItemsCarrierTask.h"

namespace Core::Interactable {
using Core::Characters::Assistants::ItemsCarrierTask;
}  // namespace Core::Interactable
