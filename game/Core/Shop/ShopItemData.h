#pragma once
// One product the shop sells, as its currency bars and offers name it in a purchase request.
#include "engine/core/DataAsset.h"

namespace Core::Shop {

class ShopItemData : public Engine::DataAsset {};

}  // namespace Core::Shop
