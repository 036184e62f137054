/*
 * Spreads the carry tasks of the check places over a group of machines and presents the group to
 * carriers as their single target. Awake builds the member, task and holder lists; Subscribe
 * attaches handlers to what those lists hold, so it needs them filled first. A need, pulled
 * through TryGetNeedItem or announced by a place, goes through AssignToLeastLoaded, which records
 * the resulting tasks in tasksHash. A completed delivery takes one matching task out again and is
 * passed on under the group's name. Both a delivery and a machine becoming free end in
 * SelectNextProduceMachine.
 */
#include "engine/core/Log.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/ProduceMachineGroup.h"

#include <algorithm>

namespace Core::Interactable {

void ProduceMachineGroup::Awake() {
  produceMachines_Group.clear();
  for (const auto& go : produceMachines) {
    if (!go) continue;
    MemberPtr member = go->GetComponent<ISupportGroupProduceMachine>();
    if (!member || member->IsStandardLifecycle()) continue;
    // A second entry for one machine would get its own task list, which TasksOf never reaches, so
    // the machine would keep looking idle in the load order.
    if (std::find(produceMachines_Group.begin(), produceMachines_Group.end(), member) != produceMachines_Group.end()) {
      Engine::Log::Warning("Machine " + go->name() + " is listed twice in group " + gameObject()->name(), this);
      continue;
    }
    member->Initialize(sharedTweens, sharedSounds);
    produceMachines_Group.push_back(member);
  }

  tasksHash.clear();
  for (const auto& member : produceMachines_Group) tasksHash.push_back({member, {}});

  // A holder shared by several members belongs to the first of them.
  uniqueInputHolders.clear();
  // With member A holding h1 and h2 and member B holding h2 and h3, this leaves three entries: h1
  // and h2 for A, h3 for B.
  for (const auto& member : produceMachines_Group) {
    for (const auto& holder : member->InputHolders()) {
      if (!holder) continue;
      const bool known = std::any_of(uniqueInputHolders.begin(), uniqueInputHolders.end(),
                                     [&](const HolderOwner& e) { return e.holder == holder; });
      if (!known) uniqueInputHolders.push_back({holder, member});
    }
  }

  holdersHierarchy.clear();
  for (const auto& member : produceMachines_Group) {
    const auto holders = member->InputHolders();
    // The first input holder becomes the root and the rest its children; a member without holders
    // gets a graph built on a null root.
    ItemHolderGraph graph(holders.empty() ? nullptr : holders.front());
    for (size_t i = 1; i < holders.size(); ++i) graph.Children.push_back(holders[i]);
    holdersHierarchy.push_back({member, std::move(graph)});
  }

  receptCheckPlaces_NeedItems.clear();
  for (const auto& go : receptCheckPlaces) {
    if (!go) continue;
    if (auto need = go->GetComponent<Interactions::INeedInteraction_Item>()) receptCheckPlaces_NeedItems.push_back(need);
  }
}

void ProduceMachineGroup::OnDestroy() { Unsubscribe(); }

void ProduceMachineGroup::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  subscribedPlaces_.clear();
  subscribedMembers_.clear();
  subscribedCompletions_.clear();
  for (const auto& place : receptCheckPlaces_NeedItems) {
    if (!place) continue;
    place->OnInteractionNeed_Item().Add(this, &ProduceMachineGroup::Place_OnInteractionNeed_Item);
    subscribedPlaces_.push_back(place);
  }
  for (const auto& member : produceMachines_Group) {
    if (!member) continue;
    member->OnMachineIsFree().Add(this, &ProduceMachineGroup::ProduceMachine_OnMachineIsFree);
    subscribedMembers_.push_back(member);
  }
  // Once per distinct holder: a member owning two holders hears each of its completions twice.
  for (const auto& entry : uniqueInputHolders) {
    if (!entry.member) continue;
    entry.member->OnInteractionComplete_Item().Add(this, &ProduceMachineGroup::ProduceMachine_OnInteractionComplete_Item);
    subscribedCompletions_.push_back(entry.member);
  }
}

void ProduceMachineGroup::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  for (const auto& place : subscribedPlaces_)
    if (place) place->OnInteractionNeed_Item().Remove(this, &ProduceMachineGroup::Place_OnInteractionNeed_Item);
  for (const auto& member : subscribedMembers_)
    if (member) member->OnMachineIsFree().Remove(this, &ProduceMachineGroup::ProduceMachine_OnMachineIsFree);
  for (const auto& member : subscribedCompletions_)
    if (member)
      member->OnInteractionComplete_Item().Remove(this, &ProduceMachineGroup::ProduceMachine_OnInteractionComplete_Item);
  subscribedPlaces_.clear();
  subscribedMembers_.clear();
  subscribedCompletions_.clear();
}

Engine::Transform* ProduceMachineGroup::AssistantPoint() const {
  // An empty group has no point to offer.
  for (const auto& member : produceMachines_Group)
    if (member) return member->AssistantPoint();
  return nullptr;
}

std::vector<ProduceMachineGroup::MemberTasks> ProduceMachineGroup::SortedTasksHash() const {
  // Sorting a copy leaves tasksHash in member order and lets the caller add tasks while walking
  // the result. Loads of 2, 0 and 1 come back as second, third, first member.
  std::vector<MemberTasks> sorted = tasksHash;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const MemberTasks& a, const MemberTasks& b) { return a.tasks.size() < b.tasks.size(); });
  return sorted;
}

// The pointer leads into tasksHash, so adding or removing entries there can make it stale.
ProduceMachineGroup::TaskList* ProduceMachineGroup::TasksOf(const MemberPtr& member) {
  for (auto& e : tasksHash)
    if (e.member == member) return &e.tasks;
  return nullptr;
}

const ItemHolderGraph* ProduceMachineGroup::GraphOf(const MemberPtr& member) const {
  for (const auto& e : holdersHierarchy)
    if (e.member == member) return &e.graph;
  return nullptr;
}

void ProduceMachineGroup::AddTaskToHash(const MemberPtr& member, const TaskList& tasks) {
  TaskList* list = TasksOf(member);
  if (!list) {
    tasksHash.push_back({member, {}});
    list = &tasksHash.back().tasks;
  }
  list->insert(list->end(), tasks.begin(), tasks.end());
}

// Erases one equal task at most: if two identical tasks are open, a single delivery leaves the
// other waiting.
void ProduceMachineGroup::RemoveTaskFromHash(const MemberPtr& member, const ItemsCarrierTask& task) {
  TaskList* list = TasksOf(member);
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), task);
  if (it != list->end()) list->erase(it);
}

void ProduceMachineGroup::RetargetCarrierTasks(TaskList& tasks, const Engine::Ptr<Interactions::INeedInteraction_Item>& target) const {
  for (auto& t : tasks) t.needPlace = target;
}

bool ProduceMachineGroup::AssignToLeastLoaded(const ItemsCarrierTask& task, TaskList& assigned) {
  // Recomputed for every downstream task, so consecutive tasks spread over the members.
  for (const auto& entry : SortedTasksHash()) {
    if (!entry.member) continue;
    TaskList memberTasks;
    if (!entry.member->TryGetReceptCarrierTasks(task, memberTasks) || memberTasks.empty()) continue;
    // Carriers are pointed at the group; the completion handler sets the same needPlace before it
    // looks for the task.
    RetargetCarrierTasks(memberTasks, Engine::Ptr<Interactions::INeedInteraction_Item>(this));
    // Recorded before returning, so the next assignment already counts this load; the list is
    // copied here and moved out only afterwards.
    AddTaskToHash(entry.member, memberTasks);
    assigned = std::move(memberTasks);
    return true;
  }
  return false;
}

bool ProduceMachineGroup::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  // A pull starts afresh: tasks handed out before are forgotten.
  for (auto& e : tasksHash) e.tasks.clear();
  TaskList result;
  for (const auto& place : receptCheckPlaces_NeedItems) {
    if (!place) continue;
    TaskList placeTasks;
    if (!place->TryGetNeedItem(placeTasks)) continue;
    for (const auto& placeTask : placeTasks) {
      TaskList assigned;
      if (AssignToLeastLoaded(placeTask, assigned)) result.insert(result.end(), assigned.begin(), assigned.end());
    }
  }
  // The result is built apart and moved over here, so the caller's old entries are dropped even
  // when nothing was assigned.
  tasks = std::move(result);
  return !tasks.empty();
}

void ProduceMachineGroup::Place_OnInteractionNeed_Item(ItemsCarrierTask task) {
  TaskList assigned;
  if (!AssignToLeastLoaded(task, assigned)) return;
  for (const auto& t : assigned) onInteractionNeed_Item_.Invoke(t);
}

// Tries each holder of the graph as the target until an equal task turns up. On true, task names
// the matched holder and can be used to erase the entry; on false it keeps the last holder tried.
bool ProduceMachineGroup::TryInteractionComplete(const ItemHolderGraph& graph, const TaskList& tasks,
                                                 ItemsCarrierTask& task) const {
  for (const auto& holder : graph) {
    task.targetHolder = holder;
    if (std::find(tasks.begin(), tasks.end(), task) != tasks.end()) return true;
  }
  return false;
}

void ProduceMachineGroup::ProduceMachine_OnInteractionComplete_Item(ItemsCarrierTask task) {
  // Whichever member received the item, the first member holding a task of that kind is served.
  task.needPlace = Engine::Ptr<Interactions::INeedInteraction_Item>(this);
  for (size_t i = 0; i < tasksHash.size(); ++i) {
    const MemberPtr member = tasksHash[i].member;
    const ItemHolderGraph* graph = GraphOf(member);
    if (!member || !graph) continue;
    if (!TryInteractionComplete(*graph, tasksHash[i].tasks, task)) continue;
    // Taken off the list before the event, so listeners find the task already closed; the break
    // lets one call close only one task.
    RemoveTaskFromHash(member, task);
    onInteractionComplete_Item_.Invoke(task);
    break;
  }
  // Runs even when no task matched, so each delivery gives a waiting machine the chance to start.
  SelectNextProduceMachine();
}

void ProduceMachineGroup::ProduceMachine_OnMachineIsFree() { SelectNextProduceMachine(); }

// Starts one machine per call at most. If the first member is busy and the second full, the third
// is started when it is free, has room, is active and can spawn; false means none qualified.
bool ProduceMachineGroup::SelectNextProduceMachine() {
  for (const auto& member : produceMachines_Group) {
    if (!member) continue;
    if (member->IsBusy() || member->IsFull() || !member->IsActiveAndEnabled() || !member->IsCanSpawn()) continue;
    member->ManualStartProduce();
    return true;
  }
  return false;
}

void ProduceMachineGroup::ValidateReceptCheckPlaces() {
  std::erase_if(receptCheckPlaces, [](const Engine::Ptr<Engine::GameObject>& go) {
    return !go || !go->GetComponent<Interactions::INeedInteraction_Item>();
  });
}

// Applies the same tests as Awake, except that duplicates stay in the list and are left to Awake.
void ProduceMachineGroup::ValidateProduceMachines() {
  std::erase_if(produceMachines, [](const Engine::Ptr<Engine::GameObject>& go) {
    if (!go) return true;
    auto member = go->GetComponent<ISupportGroupProduceMachine>();
    return !member || member->IsStandardLifecycle();
  });
}

}  // namespace Core::Interactable
