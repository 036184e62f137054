#include "game/Core/Interactable/Helper/GroupProduceMachine/GroupRecept_ProduceMachine.h"

#include <algorithm>

namespace Core::Interactable {

std::vector<Engine::Ptr<GroupRecept_ProduceMachine::ItemHolderBase>> GroupRecept_ProduceMachine::InputHolders() const {
  std::vector<Engine::Ptr<ItemHolderBase>> holders;
  for (const auto& input : inputs) {
    if (!input.itemsHolder) continue;
    Engine::Ptr<ItemHolderBase> holder = input.itemsHolder.get();
    if (std::find(holders.begin(), holders.end(), holder) == holders.end()) holders.push_back(holder);
  }
  return holders;
}

bool GroupRecept_ProduceMachine::IsFull() const {
  auto* output = SpawnedItemsHolder();
  return !output || output->IsFull();
}

bool GroupRecept_ProduceMachine::IsCanSpawn() const {
  const auto holders = InputHolders();
  return std::none_of(holders.begin(), holders.end(), [](const Engine::Ptr<ItemHolderBase>& h) { return h->IsEmpty(); });
}

void GroupRecept_ProduceMachine::Initialize(std::shared_ptr<SharedTweenCollection> tweens,
                                            std::shared_ptr<SharedSoundCollection> sounds) {
  sharedTweens = std::move(tweens);
  sharedSounds = std::move(sounds);
}

SharedTweenCollection& GroupRecept_ProduceMachine::Tweens() {
  if (!sharedTweens) sharedTweens = std::make_shared<SharedTweenCollection>();
  return *sharedTweens;
}

void GroupRecept_ProduceMachine::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  CheckToHideBars();
  const ItemType kind = item ? item->Type() : ItemType::None;
  InvokeOnInteractionComplete_Item(ItemsCarrierTask(this, InputHolderOf(kind), kind));
  if (IsStandardLifecycle()) TryToMoveItemsToMachine();
}

void GroupRecept_ProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  UpdateOutputIcon();
  if (IsStandardLifecycle()) TryToMoveItemsToMachine();
  onMachineIsFree_.Invoke();
}

}  // namespace Core::Interactable
