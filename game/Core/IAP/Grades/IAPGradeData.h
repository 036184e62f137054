#pragma once
// The price band of one grade (authored information for the offers' authors).
#include "game/Core/IAP/Offers/IAPGrade.h"

namespace Core::IAP {

struct IAPGradeData {
  IAPGrade grade = IAPGrade::Grade_1;
  float minPrice = 0.0f;
  float maxPrice = 0.0f;
};

}  // namespace Core::IAP
