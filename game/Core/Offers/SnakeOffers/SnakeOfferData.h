#pragma once
// The stages of a staged offer: each a small bundle of consumable items, free or paid, and the
// stage lists by price grade with the one store product every paid stage of them costs.
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Offers/IAPGrade.h"

namespace Core::Offers {

struct SnakeOfferData {
  // Its position in its list, for the authors; not read in play.
  int index = 0;
  bool isFree = false;
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
};

struct SnakeOfferGradeData {
  Engine::Ptr<::Core::IAP::IAPProductData> productData;
  std::vector<::Core::IAP::IAPGrade> grades;
  std::vector<SnakeOfferData> offerData;
};

}  // namespace Core::Offers
