#pragma once
// One upgrade level of a reaction table: the level and its per-style entries.
#include <memory>
#include <type_traits>
#include <vector>

#include "game/Core/Businesses/ISupportUpgradableStyle.h"
#include "game/Core/Businesses/StyleType.h"

namespace Core {

template <class T>
class UpgradableNode {
 public:
  int Level = 0;
  // Entries are shared so that a lookup can hand out the authored entry itself.
  std::vector<std::shared_ptr<T>> StyleSettings;

  UpgradableNode() = default;
  UpgradableNode(int level, std::vector<std::shared_ptr<T>> styleSettings)
      : Level(level), StyleSettings(std::move(styleSettings)) {}

  // The first node of the level, and in it the first entry for that style or for any style
  // (`None`); list order decides. None when no node has the level or no entry matches.
  static std::shared_ptr<T> GetUpgradableNode(const std::vector<UpgradableNode<T>>& nodes, int level,
                                              StyleType style) {
    static_assert(std::is_base_of_v<ISupportUpgradableStyle, T>);
    for (const UpgradableNode<T>& node : nodes) {
      if (node.Level != level) continue;
      for (const std::shared_ptr<T>& entry : node.StyleSettings) {
        if (!entry) continue;
        const StyleType key = entry->StyleKey();
        if (key == StyleType::None || key == style) return entry;
      }
      return nullptr;
    }
    return nullptr;
  }
};

}  // namespace Core
