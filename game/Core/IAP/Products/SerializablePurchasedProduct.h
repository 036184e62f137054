#pragma once
// How many times one product was bought.
#include <string>

#include "engine/data/Json.h"

namespace Core::IAP {

struct SerializablePurchasedProduct {
  std::string productID;
  int purchaseCount = 0;
  ENGINE_JSON_FIELDS(SerializablePurchasedProduct, productID, purchaseCount)
};

}  // namespace Core::IAP
