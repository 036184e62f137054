#pragma once
// The rule-adding step over item types.
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Interactable/InteractionBehavior/RuleAdderT_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class ItemTypeRuleAdder_InteractionBehavior : public RuleAdderT_InteractionBehavior<::ItemType> {};

}  // namespace Core::Interactable::InteractionBehavior
