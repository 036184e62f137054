#pragma once
// Counts items arriving at any of its holders (landed in their cells, or merely added) from its
// first start on, and completes when the count is reached. Its own CompleteTask raises OnComplete,
// so the controller's later call raises it once more, to nobody.
#include <vector>

#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitItemHolderAddItemTask : public BasicTask {
 public:
  using ItemHolderBase = ::Core::InteractableItems::ItemHolderBase;
  using Item = ItemHolderBase::Item;

  std::vector<Engine::Ptr<::Core::InteractableItems::ItemHolder>> itemHolders;
  int itemCount = 1;
  bool isCheckAvailable = true;
  int itemCountIndex = 0;

  bool IsItemCountReached() const { return itemCountIndex >= itemCount; }

  void StartTask() override;
  void CompleteTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Holder_OnItemArrived(ItemHolderBase* holder, Item* item);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
