#pragma once
// The generic offer's ladders by grade, and what its window shows of the step and picture drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/Offers/Common/OfferLadder.h"

namespace Core::Offers {

struct GenericOfferItemsData {
  float profit = 0.0f;
  int worth = 0;
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
};

struct GenericOfferGradeData {
  ::Core::IAP::IAPGrade grade = ::Core::IAP::IAPGrade::Grade_1;
  Engine::Ptr<::Core::IAP::IAPProductData> productData;
  // The ladder: at least nextGradeProfitIndex + 1 steps.
  std::vector<GenericOfferItemsData> itemsData;

  const GenericOfferItemsData* GetItemsData(float profit) const { return FindLadderStep(itemsData, profit, 0.05f); }
};

struct GenericOfferData {
  std::string price;
  std::shared_ptr<const Engine::Rendering::Sprite> sprite;
  int worth = 0;
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
};

}  // namespace Core::Offers
