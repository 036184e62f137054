#pragma once
// A purchased accessory: worn at once and owned from then on.
#include "engine/core/Object.h"
#include "game/Core/IAP/Items/IAPWearableItem.h"

class AccessoriesData;

namespace Core::IAP {

class IAPAccessoryItem : public IAPWearableItem {
 public:
  Engine::Ptr<AccessoriesData> data;

  void Use() override;
};

}  // namespace Core::IAP
