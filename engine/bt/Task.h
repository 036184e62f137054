#pragma once
// Base of every behaviour-tree task. The tree calls `Tick`, which starts the task when it is not
// running, updates it, and ends it when the update reports Success or Failure.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/SharedVariable.h"
#include "engine/bt/TaskStatus.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Engine::Bt {

class BehaviorTree;

class Task {
 public:
  Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task() = default;

  std::string friendlyName;

  // The last status of this task: Inactive before its first update and after it is aborted.
  TaskStatus status() const { return status_; }
  // The tree running this task; null before the tree starts.
  BehaviorTree* tree() const { return tree_; }
  // The tree's owner object; empty before the tree starts or when it has none.
  Ptr<GameObject> owner() const;

  TaskStatus Tick();
  // Stops a running task (and its running children): `OnEnd` runs, the status becomes Inactive.
  void Abort();

  // Once, when the tree first starts.
  virtual void OnAwake() {}
  // Each time the task begins a run.
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  // When a run ends with Success or Failure, or is aborted.
  virtual void OnEnd() {}
  // Back to authored values; called when the tree is reset.
  virtual void OnReset() {}

  virtual std::vector<Task*> children() const { return {}; }

 protected:
  // Declares a shared field so the tree binds it to its variable when it starts.
  template <class T>
  void RegisterShared(SharedRef<T>& field);
  virtual void AbortChildren() {}

 private:
  friend class BehaviorTree;
  TaskStatus status_ = TaskStatus::Inactive;
  BehaviorTree* tree_ = nullptr;
  std::vector<std::function<void(BehaviorTree&)>> binders_;
};

// Tasks that do something; derive game actions from it.
class Action : public Task {};

// Tasks that test something and answer at once with Success or Failure.
class Conditional : public Task {};

// The tree's variable `name`, created from `initial` when the tree has none; null (with a log
// line) when the tree's variable holds another type.
std::shared_ptr<SharedVariable> ResolveSharedVariable(BehaviorTree& tree, const std::string& name,
                                                      const SharedVariable& initial);

template <class T>
void Task::RegisterShared(SharedRef<T>& field) {
  SharedRef<T>* target = &field;
  binders_.push_back([target](BehaviorTree& tree) {
    if (!target->IsShared()) return;
    target->Bind(std::dynamic_pointer_cast<SharedValue<T>>(
        ResolveSharedVariable(tree, target->variableName(), *target->variable())));
  });
}

}  // namespace Engine::Bt
