#pragma once
// One product the shop sells, as its currency bars and offers name it in a purchase request.
#include <memory>

#include "engine/core/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Core::Shop {

class ShopItemData : public Engine::DataAsset {
 public:
  std::shared_ptr<Engine::Rendering::Sprite> icon;
};

}  // namespace Core::Shop
