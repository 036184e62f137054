#pragma once
// A pack of demand energy.
#include <cstdint>

#include "game/Core/ConsumableItems/ConsumableItem.h"

namespace Core::ConsumableItems {

class DemandEnergyConsumableItem : public ConsumableItem {
 public:
  uint64_t addValue = 0;

  // Without the demand service it only logs.
  void Use() override;
  // The description with the energy in the big-number form.
  std::string GetDescription() const override;
};

}  // namespace Core::ConsumableItems
