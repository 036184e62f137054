#pragma once
// Asks for one item of a kind to be put into the place's holder, by the player or an assistant:
// the holder admits only that kind while the step asks, the bar over the place shows the kind's
// icon and a carry task is published. The delivered item stays in the holder for a later step.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable::InteractionBehavior {

class NeedItem_InteractionBehavior : public InteractionBehaviorBase,
                                     public virtual Interactions::INeedInteraction_Item,
                                     public virtual Interactions::IAssistantInteractable {
 public:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;
  using Character = Core::Characters::IInteractableObject;

  // Complete when the delivered item has landed rather than when it was added.
  bool completeInOnAvailable = true;
  Engine::Ptr<GenerateItem_InteractionBehavior> generatedNeedItem;
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  Engine::Ptr<Core::InteractableItems::ItemHolder> itemsHolder;
  bool _doNotDisplayTextMessage = false;
  // The hint shown to a character that enters without the item.
  Core::Localization::LocalizationTextSetter localizationTextSetter;
  Engine::Ptr<Engine::Transform> assistantPoint;
  // The kind asked for; none between runs.
  Engine::Ptr<::ItemData> needItem;
  // The delivered item; none until one arrives.
  Engine::Ptr<Item> currentItem;

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;
  void StartInteraction() override {}
  void StopInteraction() override {}
  void CompleteImmediately() override;

  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  // A new list every time: one task while a kind is asked for.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  virtual void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);

  void OnDestroy() override;

 protected:
  ItemsCarrierTask NewTask() const;
  ::ItemType NeededKind() const { return needItem ? needItem->Type() : ::ItemType::None; }
  void SetFilter(::ItemType kind);
  // Bar fill reset, the kind's icon, shown.
  void ShowBar();
  void SubscribeHolder();
  void UnsubscribeHolder();
  void RaiseNeed();

 private:
  void Area_OnEnterArea(Character* character);
  void Area_OnExitArea(Character* character);
  void UnsubscribeAreas();

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  std::vector<Engine::Ptr<Interactions::InteractableArea>> areas_;
};

}  // namespace Core::Interactable::InteractionBehavior
