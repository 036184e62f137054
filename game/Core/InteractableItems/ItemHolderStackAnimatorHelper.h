#pragma once
// Feeds a stack animator with its holder's cells and with the heights of the items in them, so a
// pile rests at its items' own heights; recomputed whenever an item lands or leaves.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/StackAnimator.h"

namespace Core::InteractableItems {

class ItemHolderStackAnimatorHelper : public Engine::Behaviour {
 public:
  using Item = Items::Item;

  Engine::Ptr<StackAnimator> starckAnimator;
  // The holder on this object, found when created.
  Engine::Ptr<ItemHolderBase> itemsHolderBase;

  // Fills an empty animator from the children, inactive ones too.
  void OnValidate();
  void Calculate();

  void Awake() override;
  void OnDestroy() override;

 private:
  void ItemsHolderBase_OnItemAvailable(ItemHolderBase* holder, Item* item);
  void ItemsHolderBase_OnItemRemoved(ItemHolderBase* holder, Item* item);
  // The gap above each cell: its item's height, 1 for a cell without one.
  void CalculateOffset();
};

}  // namespace Core::InteractableItems
