#pragma once
// Removes adverts for good.
#include "game/Core/IAP/Items/IAPItem.h"

namespace Core::IAP {

class IAPNoAdsItem : public IAPItem {
 public:
  void Use() override;
};

}  // namespace Core::IAP
