#pragma once
// The products of one grade side by side, and what one bar of the window shows of its product.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Offers/IAPGrade.h"

namespace Core::Offers {

struct PickOneOfferGradeData {
  std::vector<::Core::IAP::IAPGrade> grades;
  // In the order of the window's bars.
  std::vector<Engine::Ptr<::Core::IAP::IAPProductData>> productsData;
};

struct PickOneOfferData {
  PickOneOfferData() = default;
  PickOneOfferData(std::string id, std::string priceText,
                   std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> items)
      : uniqueID(std::move(id)), price(std::move(priceText)), consumableItems(std::move(items)) {}

  std::string uniqueID;
  std::string price;
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
};

}  // namespace Core::Offers
