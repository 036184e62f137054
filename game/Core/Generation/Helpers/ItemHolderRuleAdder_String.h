#pragma once
// The item-holder rule adder over string keys.
#include <string>

#include "game/Core/Generation/Helpers/ItemHolderRuleAdderT.h"

namespace Core::Interactable {

class ItemHolderRuleAdder_String : public ItemHolderRuleAdderT<std::string> {};

}  // namespace Core::Interactable
