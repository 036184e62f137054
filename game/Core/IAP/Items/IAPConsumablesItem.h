#pragma once
// Purchased reward goods: each is put in the inventory, used at once and taken out again, so its
// effect applies and the inventory events fire.
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/IAP/Items/IAPItem.h"

namespace Core::IAP {

class IAPConsumablesItem : public IAPItem {
 public:
  static inline const char* const kPlace = "IAP";

  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;

  void Use() override;
};

}  // namespace Core::IAP
