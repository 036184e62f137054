#pragma once
// Asks for an item of a kind to be taken out of the holder: the bar shows the kind and a carry
// task without target holder is published until a matching removal. With skipComplete the owner
// goes on at once while the bar, the task and the watch stay until the item is taken.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Interactable/InteractionBehavior/WaitItemRemoved_InteractionBehavior.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable::InteractionBehavior {

class NeedRemoveItem_InteractionBehavior : public WaitItemRemoved_InteractionBehavior,
                                           public virtual Interactions::INeedInteraction_Item,
                                           public virtual Interactions::IAssistantInteractable,
                                           public ISkipComplete_Interaction {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;

  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  bool skipComplete = false;
  Engine::Ptr<Engine::Transform> assistantPoint;

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;

  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) override;
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  // A new list every time: one task while a kind is asked for.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  bool SkipComplete() const override { return skipComplete; }
  Engine::Event<InteractionBehaviorBase*>& OnSkipCompleteInteraction() override { return onSkipCompleteInteraction_; }

 private:
  ItemsCarrierTask NewTask();
  void CloseRequest();

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Event<InteractionBehaviorBase*> onSkipCompleteInteraction_;
};

}  // namespace Core::Interactable::InteractionBehavior
