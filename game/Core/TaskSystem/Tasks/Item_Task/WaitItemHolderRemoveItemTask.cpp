#include "game/Core/TaskSystem/Tasks/Item_Task/WaitItemHolderRemoveItemTask.h"

#include "engine/tween/DOTween.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::TaskSystem::Tasks {

using ::Core::Characters::CharacterType;

void WaitItemHolderRemoveItemTask::StartTask() {
  for (const auto& holder : itemHolders) {
    if (holder) holder->OnItemRemoved.Add(this, &WaitItemHolderRemoveItemTask::Holder_OnItemRemoved);
  }
}

void WaitItemHolderRemoveItemTask::Holder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) {
  std::erase_if(pendingChecks, [](const Engine::Tweening::Tween& t) { return !t.IsActive(); });
  Engine::Ptr<Item> removed(item);
  Engine::Ptr<WaitItemHolderRemoveItemTask> self(this);
  auto check = Engine::Tweening::DOVirtual::DelayedCall(
      kOwnerCheckDelay,
      [self, removed] {
        if (self) self->CheckTaker(removed);
      },
      true);
  // A destroyed step's check never runs.
  check.AddGuard(*this);
  pendingChecks.push_back(check);
}

void WaitItemHolderRemoveItemTask::CheckTaker(const Engine::Ptr<Item>& item) {
  if (characterType != CharacterType::None) {
    auto* owner = item ? item->LastItemOwner() : nullptr;
    if (!owner || !::Core::Interactions::InteractableArea::IsAdmitted(owner->Type(), characterType)) return;
  }
  ++itemCountIndex;
  if (!IsItemCountReached()) return;
  Unsubscribe();
  RaiseComplete();
}

void WaitItemHolderRemoveItemTask::Unsubscribe() {
  for (const auto& holder : itemHolders) {
    if (holder) holder->OnItemRemoved.Remove(this, &WaitItemHolderRemoveItemTask::Holder_OnItemRemoved);
  }
}

void WaitItemHolderRemoveItemTask::ManualOnDestroy() {
  Unsubscribe();
  for (auto& check : pendingChecks) check.Kill(false);
  pendingChecks.clear();
}

}  // namespace Core::TaskSystem::Tasks
