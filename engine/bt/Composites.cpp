/*
 * Implements the tasks that have children: a parent ticks its children and turns their statuses
 * into its own. Sequence and Selector keep their position in current_ between ticks, so a tick
 * resumes at the running child, and OnStart sets it back for a new run. Decorators go through
 * TickChild, which reports Failure when there is no child.
 */
#include "engine/bt/Composites.h"

#include "engine/bt/BtLog.h"

namespace Engine::Bt {

std::vector<Task*> ParentTask::children() const {
  std::vector<Task*> result;
  for (const auto& c : children_) result.push_back(c.get());
  return result;
}

void ParentTask::AbortChildren() {
  for (const auto& c : children_) c->Abort();
}

Task& Composite::AddChild(std::unique_ptr<Task> child) {
  children_.push_back(std::move(child));
  return *children_.back();
}

bool Composite::ConditionChanged(size_t current, TaskStatus changed) {
  if (abortType != AbortType::Self || current == 0 || current >= children_.size()) return false;
  if (children_[current]->status() != TaskStatus::Running) return false;
  for (size_t i = 0; i < current; ++i) {
    // Other kinds of task are not run a second time here.
    if (dynamic_cast<Conditional*>(children_[i].get()) == nullptr) continue;
    // Tick gives the condition a fresh run. In a sequence of a condition and a move with current
    // 1, a condition that now fails aborts the move, and the sequence reports Failure.
    if (children_[i]->Tick() == changed) {
      children_[current]->Abort();
      return true;
    }
  }
  return false;
}

TaskStatus Sequence::OnUpdate() {
  if (ConditionChanged(current_, TaskStatus::Failure)) return TaskStatus::Failure;
  while (current_ < children_.size()) {
    TaskStatus s = children_[current_]->Tick();
    if (s == TaskStatus::Running) return s;
    if (s == TaskStatus::Failure) return s;
    ++current_;
  }
  return TaskStatus::Success;
}

TaskStatus Selector::OnUpdate() {
  if (ConditionChanged(current_, TaskStatus::Success)) return TaskStatus::Success;
  while (current_ < children_.size()) {
    TaskStatus s = children_[current_]->Tick();
    if (s == TaskStatus::Running) return s;
    if (s == TaskStatus::Success) return s;
    ++current_;
  }
  return TaskStatus::Failure;
}

void Parallel::OnStart() { results_.assign(children_.size(), TaskStatus::Inactive); }

TaskStatus Parallel::OnUpdate() {
  bool running = false;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (results_[i] == TaskStatus::Success) continue;
    results_[i] = children_[i]->Tick();
    if (results_[i] == TaskStatus::Failure) {
      // Reaches children still running from earlier ticks too; Abort skips those not running, so
      // finished ones get no second OnEnd.
      AbortChildren();
      return TaskStatus::Failure;
    }
    if (results_[i] == TaskStatus::Running) running = true;
  }
  return running ? TaskStatus::Running : TaskStatus::Success;
}

Task& Decorator::SetChild(std::unique_ptr<Task> child) {
  children_.clear();
  children_.push_back(std::move(child));
  return *children_.front();
}

TaskStatus Decorator::TickChild() {
  if (children_.empty()) {
    detail::LogWarning("Decorator '" + friendlyName + "' has no child.");
    return TaskStatus::Failure;
  }
  return children_.front()->Tick();
}

TaskStatus Inverter::OnUpdate() {
  // Returned as it is, since swapping would turn a missing child into Success.
  if (children_.empty()) return TickChild();
  switch (TickChild()) {
    case TaskStatus::Success: return TaskStatus::Failure;
    case TaskStatus::Failure: return TaskStatus::Success;
    default: return TaskStatus::Running;
  }
}

TaskStatus Repeater::OnUpdate() {
  if (children_.empty()) return TickChild();
  TaskStatus s = TickChild();
  if (s == TaskStatus::Running) return s;
  if (s == TaskStatus::Failure && endOnFailure) return TaskStatus::Failure;
  ++done_;
  // With count 3, two finished runs report Running and the third Success. A count of 0 still gives
  // one run, as done_ is already 1 here.
  return (repeatForever || done_ < count) ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus UntilFailure::OnUpdate() {
  // Otherwise a missing child would pass for the awaited failure.
  if (children_.empty()) return TickChild();
  return TickChild() == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace Engine::Bt
