#pragma once
// A part of the shop that wants the shop button's red dot on or off.
#include "engine/core/Event.h"

namespace Core::UI::Shop {

class IShopRedDotOwner {
 public:
  virtual ~IShopRedDotOwner() = default;
  virtual Engine::Event<bool>& OnRedDotSetActive() = 0;
};

}  // namespace Core::UI::Shop
