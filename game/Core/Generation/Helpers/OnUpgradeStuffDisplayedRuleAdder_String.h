#pragma once
// The per-upgrade rule adder over string keys.
#include <string>

#include "game/Core/Generation/Helpers/OnUpgradeStuffDisplayedRuleAdderT.h"

namespace Core::Interactable {

class OnUpgradeStuffDisplayedRuleAdder_String : public OnUpgradeStuffDisplayedRuleAdderT<std::string> {};

}  // namespace Core::Interactable
