#pragma once
// What the newbie window shows: the pack's items, its price text and its worth in percent.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"

namespace Core::IAP {

struct NewbieOfferData {
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
  std::string price;
  int worth = 0;
};

}  // namespace Core::IAP
