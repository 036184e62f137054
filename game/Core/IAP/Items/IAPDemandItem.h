#pragma once
// A purchased pack of demand energy.
#include <cstdint>

#include "game/Core/IAP/Items/IAPItem.h"

namespace Core::IAP {

class IAPDemandItem : public IAPItem {
 public:
  uint64_t demandValue = 0;

  void Use() override;
};

}  // namespace Core::IAP
