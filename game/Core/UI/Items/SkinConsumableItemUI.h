#pragma once
// The card of a skin: the skin mark and the item's text as it stands.
#include "game/Core/UI/Items/ConsumableItemUI.h"

namespace Core::UI::ConsumableItems {

class SkinConsumableItemUI : public ConsumableItemUI {
 public:
  void Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) override;
};

}  // namespace Core::UI::ConsumableItems
