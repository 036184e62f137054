#pragma once
// Counts items taken from any of its holders by a character whose kind lies inside the mask (0:
// any taker). The taker is read 0.05 s of real time after the removal, once the item has reached
// the taker's hands; a check that runs after completion still counts.
#include <vector>

#include "engine/tween/Tween.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitItemHolderRemoveItemTask : public BasicTask {
 public:
  using ItemHolderBase = ::Core::InteractableItems::ItemHolderBase;
  using Item = ItemHolderBase::Item;
  static constexpr float kOwnerCheckDelay = 0.05f;

  std::vector<Engine::Ptr<::Core::InteractableItems::ItemHolder>> itemHolders;
  int itemCount = 1;
  ::Core::Characters::CharacterType characterType = ::Core::Characters::CharacterType::None;
  int itemCountIndex = 0;

  bool IsItemCountReached() const { return itemCountIndex >= itemCount; }

  void StartTask() override;
  // Also drops the checks still pending: the holders may be gone by then.
  void ManualOnDestroy() override;

 private:
  void Holder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void CheckTaker(const Engine::Ptr<Item>& item);
  void Unsubscribe();

  std::vector<Engine::Tweening::Tween> pendingChecks;
};

}  // namespace Core::TaskSystem::Tasks
