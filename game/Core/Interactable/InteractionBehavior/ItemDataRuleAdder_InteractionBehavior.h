#pragma once
// The rule-adding step over item kinds given as item data (what customers order).
#include "engine/core/Object.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/InteractionBehavior/RuleAdderT_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class ItemDataRuleAdder_InteractionBehavior : public RuleAdderT_InteractionBehavior<Engine::Ptr<::ItemData>> {};

}  // namespace Core::Interactable::InteractionBehavior
