#pragma once
// A product sold in the store, under the store's id.
#include <string>

#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/IAP/Products/ProductData.h"

namespace Core::IAP {

class IAPProductData : public ProductData {
 public:
  IAPProductData() = default;
  explicit IAPProductData(std::string storeId) : id(std::move(storeId)) {}

  std::string id;
  // 0 consumable (granted on every purchase), 1 non-consumable (granted once).
  int type = 0;
  IAPGrade grade = IAPGrade::Grade_1;
  bool hasGradeImpact = false;
};

}  // namespace Core::IAP
