#pragma once
// A per-style entry of a table that reacts to an equipment's level and style.
#include "game/Core/Businesses/StyleType.h"

namespace Core {

class ISupportUpgradableStyle {
 public:
  virtual ~ISupportUpgradableStyle() = default;
  virtual StyleType StyleKey() const = 0;
};

}  // namespace Core
