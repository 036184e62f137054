#pragma once
// The icon card of a reward: the base of every card kind. A consumable item names a template
// carrying one as its icon and only stores it; the screens that show rewards build the cards.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"

namespace Core::UI::ConsumableItems {

class ConsumableItemUI : public Engine::Behaviour {
 public:
  ~ConsumableItemUI() override = default;

  Engine::Ptr<Engine::UI::RectTransform> parentRectTransform;
  Engine::Ptr<Engine::UI::RectTransform> ownRectTransform;
  // The item shown.
  Engine::Ptr<::Core::ConsumableItems::ConsumableItem> itemData;
};

}  // namespace Core::UI::ConsumableItems
