#pragma once
// Several machines working side by side, seen by assistants and downstream places as one: the group
// answers the downstream needs for its members, hands each new carry task to the least loaded
// member, reports deliveries as completions of its own tasks and picks the member that starts next.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/ISupportGroupProduceMachine.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/ItemHolderGraph.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/ProduceMachine.h"

namespace Core::Interactable {

class ProduceMachineGroup : public ProduceMachine, public virtual Interactions::INeedInteraction_Item {
 public:
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using MemberPtr = Engine::Ptr<ISupportGroupProduceMachine>;
  using TaskList = std::vector<ItemsCarrierTask>;

  // Ordered maps: entries stay in member order (or first-met order for holders).
  struct MemberTasks {
    MemberPtr member;
    TaskList tasks;
  };
  struct MemberHolders {
    MemberPtr member;
    ItemHolderGraph graph;
  };
  struct HolderOwner {
    Engine::Ptr<ItemHolderBase> holder;
    Engine::Ptr<Interactions::INeedInteraction_Item> member;
  };

  std::vector<Engine::Ptr<Engine::GameObject>> receptCheckPlaces;
  std::vector<Engine::Ptr<Engine::GameObject>> produceMachines;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> receptCheckPlaces_NeedItems;
  std::vector<MemberPtr> produceMachines_Group;
  std::vector<MemberTasks> tasksHash;
  std::vector<MemberHolders> holdersHierarchy;
  std::vector<HolderOwner> uniqueInputHolders;
  std::shared_ptr<SharedTweenCollection> sharedTweens = std::make_shared<SharedTweenCollection>();
  std::shared_ptr<SharedSoundCollection> sharedSounds = std::make_shared<SharedSoundCollection>();

  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  // The first member's point.
  Engine::Transform* AssistantPoint() const override;

  void Awake() override;
  void OnDestroy() override;

  // The first member in order that is free, has room, is active and can spawn is started.
  bool SelectNextProduceMachine();
  bool TryInteractionComplete(const ItemHolderGraph& graph, const TaskList& tasks, ItemsCarrierTask& task) const;
  void AddTaskToHash(const MemberPtr& member, const TaskList& tasks);
  void RemoveTaskFromHash(const MemberPtr& member, const ItemsCarrierTask& task);
  void RetargetCarrierTasks(TaskList& tasks, const Engine::Ptr<Interactions::INeedInteraction_Item>& target) const;

  // Authoring aids.
  void ValidateReceptCheckPlaces();
  void ValidateProduceMachines();

  virtual void ProduceMachine_OnMachineIsFree();
  virtual void Place_OnInteractionNeed_Item(ItemsCarrierTask task);
  virtual void ProduceMachine_OnInteractionComplete_Item(ItemsCarrierTask task);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  // Members by load, fewest tasks first; ties keep member order.
  std::vector<MemberTasks> SortedTasksHash() const;
  TaskList* TasksOf(const MemberPtr& member);
  const ItemHolderGraph* GraphOf(const MemberPtr& member) const;
  // Hands a downstream task to the least loaded member able to serve it; the tasks it yields.
  bool AssignToLeastLoaded(const ItemsCarrierTask& task, TaskList& assigned);

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;

  // What Subscribe reached, so Unsubscribe removes exactly that.
  bool subscribed_ = false;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> subscribedPlaces_;
  std::vector<MemberPtr> subscribedMembers_;
  std::vector<Engine::Ptr<Interactions::INeedInteraction_Item>> subscribedCompletions_;
};

}  // namespace Core::Interactable
