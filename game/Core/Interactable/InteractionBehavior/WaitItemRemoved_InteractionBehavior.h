#pragma once
// Waits until an item of a kind leaves a holder; items of other kinds are ignored. There is no
// time-out.
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class WaitItemRemoved_InteractionBehavior : public InteractionBehaviorBase {
 public:
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;

  bool isUseGenerateItemBehavior = true;
  Engine::Ptr<GenerateItem_InteractionBehavior> generatedNeedItem;
  Engine::Ptr<::ItemData> needItemData;
  Engine::Ptr<Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<::ItemData> needItem;
  // The removed item.
  Engine::Ptr<Item> currentItem;

  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;

  virtual void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);

  void OnDestroy() override;

 protected:
  bool IsNeededKind(const Item* item) const { return item && needItem && item->Type() == needItem->Type(); }
  ::ItemType NeededKind() const { return needItem ? needItem->Type() : ::ItemType::None; }
  // The end of the watch: unsubscribed, no kind.
  void EndWatch();
};

}  // namespace Core::Interactable::InteractionBehavior
