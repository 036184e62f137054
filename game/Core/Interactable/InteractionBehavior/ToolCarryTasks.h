#pragma once
// The carry contract of both tool step families: while a tool kind is chosen (NeedItem set) the
// step asks for one tool, with itself as the place and no target holder.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core::Interactable::InteractionBehavior {

template <class Step>
class ToolCarryTasks : public virtual Interactions::INeedInteraction_Item,
                       public virtual Interactions::IAssistantInteractable {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;

  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  // A new list every time: one task while a tool kind is chosen.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks.clear();
    if (Self().NeedItem) tasks.push_back(NewTask());
    return !tasks.empty();
  }
  Engine::Transform* AssistantPoint() const override { return static_cast<const Step&>(*this).assistantPoint.get(); }

 protected:
  ItemsCarrierTask NewTask() {
    const auto& kind = Self().NeedItem;
    return ItemsCarrierTask(Engine::Ptr<Interactions::INeedInteraction_Item>(this), nullptr,
                            kind ? kind->Type() : ::ItemType::None);
  }
  void PublishNeed() { onInteractionNeed_Item_.Invoke(NewTask()); }
  // Only a chosen kind was asked for, so only then is there a need to withdraw.
  void WithdrawNeed() {
    if (Self().NeedItem) onInteractionComplete_Item_.Invoke(NewTask());
  }

 private:
  Step& Self() { return static_cast<Step&>(*this); }

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
};

}  // namespace Core::Interactable::InteractionBehavior
