#pragma once
// Grants a purchased product for the purchase service, before the purchase is announced.
#include "game/Core/IAP/IAPProductData.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::IAP {

class IAPProductsHandler {
 public:
  IAPProductsHandler();
  void HandleProduct(const IAPProductData& product);
  // A non-consumable the player has been granted already.
  bool IsOwned(const IAPProductData& product) const;

 private:
  ::Infrastructure::Services::GlobalData* globalData_ = nullptr;
};

}  // namespace Core::IAP
