#pragma once
// A product the shop sells for game currency rather than through the store.
#include "game/Core/IAP/Products/ProductData.h"
#include "game/Infrastructure/Currency/Currency.h"

namespace Core::IAP {

class ShopProductData : public ProductData {
 public:
  ::Infrastructure::Currencies::Currency price;
};

}  // namespace Core::IAP
