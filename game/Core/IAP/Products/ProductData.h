#pragma once
// What one purchase gives: reward items used in list order and extras that mark special treatment.
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "game/Core/IAP/Extras/IAPExtra.h"
#include "game/Core/IAP/Items/IAPItem.h"
#include "game/Core/IAP/Products/ProductKey.h"

namespace Core::IAP {

class ProductData : public Engine::DataAsset {
 public:
  ProductKey key = ProductKey::None;
  std::vector<Engine::Ptr<IAPItem>> items;
  std::vector<Engine::Ptr<IAPExtra>> extras;

  const std::vector<Engine::Ptr<IAPItem>>& GetAllItems() const { return items; }
  // For the rest of the run; the authored assets stay as they are.
  void ReplaceItems(std::vector<Engine::Ptr<IAPItem>> newItems) { items = std::move(newItems); }

  template <class T>
  bool TryGetItem(T*& out) const {
    return TryFind(items, out);
  }
  template <class T>
  bool HasItem() const {
    T* found = nullptr;
    return TryGetItem(found);
  }
  template <class T>
  bool TryGetExtra(T*& out) const {
    return TryFind(extras, out);
  }
  template <class T>
  bool HasExtras() const {
    T* found = nullptr;
    return TryGetExtra(found);
  }

 private:
  template <class T, class E>
  static bool TryFind(const std::vector<Engine::Ptr<E>>& list, T*& out) {
    out = nullptr;
    for (const auto& e : list)
      if (auto* t = dynamic_cast<T*>(e.get())) {
        out = t;
        return true;
      }
    return false;
  }
};

}  // namespace Core::IAP
