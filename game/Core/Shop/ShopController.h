#pragma once
// The shop's unlock flag as the rest of the game reads it; the shop sets it once it opens.
namespace Core::Shop {

class ShopController {
 public:
  static inline bool IsShopEnabled = false;
};

}  // namespace Core::Shop
