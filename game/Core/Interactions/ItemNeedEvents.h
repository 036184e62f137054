#pragma once
// The two carry-need events of a publisher that raises them itself.
#include "engine/core/Event.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core::Interactions {

class ItemNeedEvents : public virtual INeedInteraction_Item {
 public:
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }

 protected:
  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
};

}  // namespace Core::Interactions
