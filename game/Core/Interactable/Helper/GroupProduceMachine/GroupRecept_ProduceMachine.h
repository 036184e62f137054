#pragma once
// A recipe machine that can also work as a member of a ProduceMachineGroup. In the Group lifecycle
// a landed input or a taken product never starts a cycle here: the group is told (OnMachineIsFree,
// the input's completion) and starts the member of its choice.
#include <memory>
#include <vector>

#include "game/Core/Interactable/Helper/GroupProduceMachine/ISupportGroupProduceMachine.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Interactable {

class GroupRecept_ProduceMachine : public Recept_ProduceMachine, public ISupportGroupProduceMachine {
 public:
  GroupProduceMachineLifecycle lifecycle = GroupProduceMachineLifecycle::Standard;
  // Given by the group; none while the machine works on its own.
  std::shared_ptr<SharedTweenCollection> sharedTweens;
  std::shared_ptr<SharedSoundCollection> sharedSounds;

  const std::shared_ptr<SharedTweenCollection>& SharedTweens() const override { return sharedTweens; }
  const std::shared_ptr<SharedSoundCollection>& SharedSounds() const override { return sharedSounds; }
  GroupProduceMachineLifecycle Lifecycle() const override { return lifecycle; }
  std::vector<Engine::Ptr<ItemHolderBase>> InputHolders() const override;
  bool IsActiveAndEnabled() const override { return isActiveAndEnabled(); }
  bool IsBusy() const override { return isBusy; }
  // No output spawner counts as full: nothing could be laid out.
  bool IsFull() const override;
  bool IsCanSpawn() const override;
  bool IsStandardLifecycle() const override { return lifecycle == GroupProduceMachineLifecycle::Standard; }
  Engine::Event<>& OnMachineIsFree() override { return onMachineIsFree_; }
  void Initialize(std::shared_ptr<SharedTweenCollection> tweens, std::shared_ptr<SharedSoundCollection> sounds) override;
  void ManualStartProduce() override { TryToMoveItemsToMachine(); }
  bool TryGetReceptCarrierTasks(const ItemsCarrierTask& task, std::vector<ItemsCarrierTask>& tasks) override {
    return Recept_ProduceMachine::TryGetReceptCarrierTasks(task, tasks);
  }

 protected:
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) override;
  // The shared tweens, made here when no group gave any (a machine set up on its own).
  SharedTweenCollection& Tweens();

 private:
  Engine::Event<> onMachineIsFree_;
};

}  // namespace Core::Interactable
