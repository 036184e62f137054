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

 private:
  ::Infrastructure::Services::GlobalData* globalData_ = nullptr;
};

}  // namespace Core::IAP
