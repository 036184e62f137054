#pragma once
// Creates a reward card from its template and decorates it in one chain of calls.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/UI/Items/ConsumableItemView.h"

namespace Core::UI::ConsumableItems {

class ConsumableItemViewBuilder {
 public:
  Engine::Ptr<ConsumableItemView> itemView;

  // Each step does nothing without a view (a template without a ConsumableItemView).
  ConsumableItemViewBuilder& Construct(::Core::ConsumableItems::ConsumableItem* item, const Engine::Template& viewTemplate,
                                       Engine::Transform* parent);
  ConsumableItemViewBuilder& WithGlow();
  ConsumableItemViewBuilder& WithGrayScale();
  ConsumableItemViewBuilder& WithoutCurrencyIcon();
  ConsumableItemViewBuilder& WithoutTimerIcon();
  ConsumableItemViewBuilder& WithoutSkinIcon();
  ConsumableItemViewBuilder& WithNameText();
  ConsumableItemViewBuilder& Rebuild();
  ConsumableItemViewBuilder& AddToList(std::vector<Engine::Ptr<ConsumableItemView>>& list);
  ConsumableItemView* Get() const { return itemView.get(); }
};

}  // namespace Core::UI::ConsumableItems
