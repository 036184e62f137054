#pragma once
// A part of a shop currency row that rewrites the row's products before the row shows them.
namespace Core::Shop {

class IShopItemsUpdater {
 public:
  virtual ~IShopItemsUpdater() = default;
  virtual void Initialize() = 0;
};

}  // namespace Core::Shop
