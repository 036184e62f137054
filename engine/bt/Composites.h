#pragma once
// Parent tasks: composites run several children, decorators change what one child reports.
#include <memory>
#include <vector>

#include "engine/bt/Task.h"

namespace Engine::Bt {

class ParentTask : public Task {
 public:
  std::vector<Task*> children() const override;
  const std::vector<std::unique_ptr<Task>>& childTasks() const { return children_; }

 protected:
  void AbortChildren() override;
  std::vector<std::unique_ptr<Task>> children_;
};

// With `Self`, a sequence or selector that is waiting on a running child tests its earlier
// conditional children again every tick and gives up the running child as soon as one of them
// answers differently (a sequence's condition fails, a selector's condition succeeds).
enum class AbortType { None, Self };

class Composite : public ParentTask {
 public:
  AbortType abortType = AbortType::None;

  template <class T, class... Args>
  T& AddChild(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    children_.push_back(std::move(child));
    return ref;
  }
  Task& AddChild(std::unique_ptr<Task> child);

 protected:
  // Re-tests the conditionals before `current` while child `current` runs; true (and the running
  // child aborted) when one of them now answers `changed`.
  bool ConditionChanged(size_t current, TaskStatus changed);
};

// Runs children in order until one fails (Failure) or all have succeeded (Success).
class Sequence : public Composite {
 public:
  void OnStart() override { current_ = 0; }
  TaskStatus OnUpdate() override;

 private:
  size_t current_ = 0;
};

// Runs children in order until one succeeds (Success) or all have failed (Failure).
class Selector : public Composite {
 public:
  void OnStart() override { current_ = 0; }
  TaskStatus OnUpdate() override;

 private:
  size_t current_ = 0;
};

// Runs all children each tick: fails as soon as one fails (the others are aborted), succeeds once
// all have succeeded. A child that has finished is not run again within the same run.
class Parallel : public Composite {
 public:
  void OnStart() override;
  TaskStatus OnUpdate() override;

 private:
  std::vector<TaskStatus> results_;
};

class Decorator : public ParentTask {
 public:
  template <class T, class... Args>
  T& SetChild(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    SetChild(std::move(child));
    return ref;
  }
  Task& SetChild(std::unique_ptr<Task> child);
  Task* child() const { return children_.empty() ? nullptr : children_.front().get(); }

 protected:
  // Without a child a decorator fails.
  TaskStatus TickChild();
};

// Success and Failure swapped; Running passes through.
class Inverter : public Decorator {
 public:
  TaskStatus OnUpdate() override;
};

// Runs its child `count` times (one run a tick), or for ever; with `endOnFailure` a failing child
// ends it with Failure.
class Repeater : public Decorator {
 public:
  int count = 1;
  bool repeatForever = false;
  bool endOnFailure = false;

  void OnStart() override { done_ = 0; }
  TaskStatus OnUpdate() override;

 private:
  int done_ = 0;
};

// Runs its child again, a run a tick, until it fails; then succeeds.
class UntilFailure : public Decorator {
 public:
  TaskStatus OnUpdate() override;
};

}  // namespace Engine::Bt
