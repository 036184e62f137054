#pragma once
// The rule-adding step over string keys (chains, groups).
#include <string>

#include "game/Core/Interactable/InteractionBehavior/RuleAdderT_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class StringRuleAdder_InteractionBehavior : public RuleAdderT_InteractionBehavior<std::string> {};

}  // namespace Core::Interactable::InteractionBehavior
