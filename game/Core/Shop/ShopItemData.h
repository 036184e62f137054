#pragma once
// One product the shop sells, as its currency bars and offers name it in a purchase request.
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/render/Sprite.h"
#include "game/Core/IAP/Products/ProductKey.h"

namespace Core::Shop {

class ShopItemData : public Engine::DataAsset {
 public:
  ::Core::IAP::ProductKey key = ::Core::IAP::ProductKey::None;
  std::string description;
  // The product's shop icon.
  std::shared_ptr<const Engine::Rendering::Sprite> icon;
  bool hasFirstPurchaseBonus = false;
  bool canSoldOut = false;
};

}  // namespace Core::Shop
