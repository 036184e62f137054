#pragma once
// A second item list that replaces a product's items when the offer runs with the demand feature.
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/IAP/Extras/IAPExtra.h"
#include "game/Core/IAP/Items/IAPItem.h"

namespace Core::IAP {

class IAPAlternativeItems : public IAPExtra {
 public:
  std::vector<Engine::Ptr<IAPItem>> items;
};

}  // namespace Core::IAP
