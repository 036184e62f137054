#pragma once
// Manager work time as an inventory item: using it hands its seconds to the location's manager,
// or puts the item back when no manager there can take them.
#include "game/Core/ConsumableItems/TimeBasedConsumableItem.h"

namespace Core::ConsumableItems {

class ManagerConsumableItem : public TimeBasedConsumableItem {
 public:
  void Use() override;
};

}  // namespace Core::ConsumableItems
