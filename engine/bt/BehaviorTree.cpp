/*
 * Runs a tree of tasks and holds the variables they share by name. EnableBehavior binds and awakes
 * the tasks, after which Tick passes each step to the root and records its status. A finished root
 * is started again by the next Tick, unless restartWhenComplete is off; then the tree waits for
 * EnableBehavior. Stopping goes through Task::Abort, so running tasks get their OnEnd.
 */
#include "engine/bt/BehaviorTree.h"

#include "engine/bt/BtLog.h"

namespace Engine::Bt {

Ptr<GameObject> Task::owner() const { return tree_ ? tree_->owner() : Ptr<GameObject>(); }

BehaviorTree::~BehaviorTree() { DisableBehavior(); }

Task& BehaviorTree::SetRoot(std::unique_ptr<Task> root) {
  DisableBehavior();
  root_ = std::move(root);
  awoken_ = false;
  return *root_;
}

std::vector<Task*> BehaviorTree::AllTasks() const {
  std::vector<Task*> result;
  if (!root_) return result;
  std::vector<Task*> stack{root_.get()};
  while (!stack.empty()) {
    Task* t = stack.back();
    stack.pop_back();
    result.push_back(t);
    std::vector<Task*> kids = t->children();
    // Pushed in reverse so the first child is popped first: a root with children A (child A1) and
    // B gives root, A, A1, B.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  return result;
}

void BehaviorTree::Bind() {
  for (Task* t : AllTasks()) {
    t->tree_ = this;
    for (auto& bind : t->binders_) bind(*this);
  }
}

void BehaviorTree::EnableBehavior() {
  if (!root_) {
    detail::LogWarning("Behavior tree '" + behaviorName + "' has no root task.");
    return;
  }
  if (enabled_ && !finished_) return;
  // Before OnAwake, so tasks already see the shared variables there.
  Bind();
  if (!awoken_) {
    awoken_ = true;
    for (Task* t : AllTasks()) t->OnAwake();
  }
  enabled_ = true;
  finished_ = false;
}

void BehaviorTree::DisableBehavior() {
  if (root_) root_->Abort();
  enabled_ = false;
  finished_ = false;
}

TaskStatus BehaviorTree::Tick() {
  if (!enabled_ || finished_ || !root_) return TaskStatus::Inactive;
  status_ = root_->Tick();
  if (status_ != TaskStatus::Running) {
    // Set before the callback, so a handler may call EnableBehavior to start another run.
    if (!restartWhenComplete) finished_ = true;
    if (onBehaviorEnd) onBehaviorEnd(status_);
  }
  return status_;
}

void BehaviorTree::Reset() {
  // The abort comes first so that OnEnd runs before OnReset. The tree stays enabled if it was, and
  // variable values are not touched here.
  if (root_) root_->Abort();
  for (Task* t : AllTasks()) {
    t->status_ = TaskStatus::Inactive;
    t->OnReset();
  }
  status_ = TaskStatus::Inactive;
  finished_ = false;
}

std::shared_ptr<SharedVariable> BehaviorTree::GetVariable(const std::string& name) const {
  for (const auto& v : variables_)
    if (v->name == name) return v;
  return nullptr;
}

bool BehaviorTree::SetVariable(const std::string& name, const SharedVariable& variable) {
  if (auto existing = GetVariable(name)) {
    // Copy in place: tasks bound to the variable keep seeing it.
    if (existing->CopyFrom(variable)) return true;
    detail::LogWarning("Shared variable '" + name + "' of tree '" + behaviorName + "' holds another type.");
    return false;
  }
  auto added = variable.Clone();
  // The given variable may carry another name or none, as the one from SetVariableValue does.
  added->name = name;
  variables_.push_back(std::move(added));
  return true;
}

std::shared_ptr<SharedVariable> ResolveSharedVariable(BehaviorTree& tree, const std::string& name,
                                                      const SharedVariable& initial) {
  if (auto existing = tree.GetVariable(name)) {
    if (existing->valueType() == initial.valueType()) return existing;
    detail::LogWarning("Shared variable '" + name + "' of tree '" + tree.behaviorName +
                       "' holds another type than a task expects.");
    // SharedRef::Bind ignores null, so the field keeps the value it had.
    return nullptr;
  }
  // The first task to name a missing variable sets its value: with 10 in one task and 20 in a
  // later one, both read 10.
  auto added = initial.Clone();
  added->name = name;
  tree.variables_.push_back(added);
  return added;
}

}  // namespace Engine::Bt
