#pragma once
// The one-time offer's ladders by grade, and what its windows show of the step drawn.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/Offers/Common/OfferLadder.h"

namespace Core::Offers {

struct OneTimeOfferItemsData {
  // The step's value, also how the step is found again.
  float profit = 0.0f;
  // Shown as a percentage.
  int worth = 0;
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
};

struct OneTimeOfferGradeData {
  ::Core::IAP::IAPGrade grade = ::Core::IAP::IAPGrade::Grade_1;
  Engine::Ptr<::Core::IAP::IAPProductData> productData;
  // The ladder: at least nextGradeProfitIndex + 1 steps.
  std::vector<OneTimeOfferItemsData> itemsData;

  const OneTimeOfferItemsData* GetItemsData(float profit) const { return FindLadderStep(itemsData, profit, 0.01f); }
};

struct OneTimeOfferData {
  std::string price;
  int worth = 0;
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
};

}  // namespace Core::Offers
