#pragma once
// The shop's free-gems item paid by a rewarded advert; features count its claims.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core::UI::Shop {

class Currency_ShopItemUI_Rv : public Engine::Behaviour {
 public:
  // Raised when free gems are claimed through the item.
  static inline Engine::Event<> OnPurchased_static;
};

}  // namespace Core::UI::Shop
