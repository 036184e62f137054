#pragma once
// A place that orders what the test says into its own holder: the smallest asker of items the
// autopilot's choices are tried against.
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace AutopilotTests {

class OrderingPlace : public Engine::Behaviour, public Core::Interactions::INeedInteraction_Item {
 public:
  Engine::Ptr<Core::InteractableItems::ItemHolder> holder;
  std::vector<ItemType> orders;

  Engine::Transform* AssistantPoint() const override { return transform(); }
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return complete; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks.clear();
    for (ItemType kind : orders) tasks.emplace_back(this, holder, kind);
    return !tasks.empty();
  }

 private:
  Engine::Event<ItemsCarrierTask> need, complete;
};

}  // namespace AutopilotTests
