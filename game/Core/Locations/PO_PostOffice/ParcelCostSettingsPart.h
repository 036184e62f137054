#pragma once
// What one parcel kind is worth when it lands in an outgoing truck, and how much it fills it.
#include <cstdint>

#include "game/Core/InteractableItems/ItemType.h"

namespace Core::Locations::PO_PostOffice {

struct ParcelCostSettingsPart {
  ItemType itemType = ItemType::None;
  uint64_t itemCost = 0;
  int itemProggressValue = 0;
};

}  // namespace Core::Locations::PO_PostOffice
