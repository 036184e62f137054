#pragma once
// A behaviour tree: a root task, the shared variables its tasks read by name, and the state of
// its run. The owner ticks it (once a frame, typically); nothing runs between ticks.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/Composites.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/core/GameObject.h"

namespace Engine::Bt {

class BehaviorTree {
 public:
  BehaviorTree() = default;
  BehaviorTree(const BehaviorTree&) = delete;
  BehaviorTree& operator=(const BehaviorTree&) = delete;
  ~BehaviorTree();

  std::string behaviorName;
  // When the root finishes, the next tick starts it again; otherwise the tree stops.
  bool restartWhenComplete = true;

  template <class T, class... Args>
  T& SetRoot(Args&&... args) {
    auto root = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *root;
    SetRoot(std::move(root));
    return ref;
  }
  // Replacing the root stops the tree.
  Task& SetRoot(std::unique_ptr<Task> root);
  Task* root() const { return root_.get(); }

  // Starts (or resumes) the tree: binds shared fields, awakes the tasks on the first start.
  void EnableBehavior();
  // Stops the tree; running tasks are aborted and the next enable starts from the root.
  void DisableBehavior();
  bool enabled() const { return enabled_; }

  // One step of the tree. Inactive when the tree is disabled, has stopped or has no root.
  TaskStatus Tick();
  // Status of the root after the last tick.
  TaskStatus status() const { return status_; }
  // Aborts the run and resets every task to its authored values.
  void Reset();

  // Raised after a tick in which the root finished, with its status.
  std::function<void(TaskStatus)> onBehaviorEnd;

  // The object running the tree; tasks read its position and components.
  const Ptr<GameObject>& owner() const { return owner_; }
  void SetOwner(Ptr<GameObject> owner) { owner_ = std::move(owner); }

  // Variables in the order they were added.
  const std::vector<std::shared_ptr<SharedVariable>>& variables() const { return variables_; }
  std::shared_ptr<SharedVariable> GetVariable(const std::string& name) const;
  // Sets the value of the variable `name` from `variable` (adding the variable when the tree has
  // none of that name); false, with a log line, when the tree's variable holds another type.
  bool SetVariable(const std::string& name, const SharedVariable& variable);
  template <class T>
  bool SetVariableValue(const std::string& name, T value) {
    SharedValue<T> v(std::move(value));
    return SetVariable(name, v);
  }
  // False when there is no such variable or it holds another type.
  template <class T>
  bool TryGetVariableValue(const std::string& name, T& out) const {
    auto v = std::dynamic_pointer_cast<SharedValue<T>>(GetVariable(name));
    if (!v) return false;
    out = v->Value;
    return true;
  }

  // Every task under the root, depth first, parents before children.
  std::vector<Task*> AllTasks() const;

 private:
  friend std::shared_ptr<SharedVariable> ResolveSharedVariable(BehaviorTree&, const std::string&,
                                                               const SharedVariable&);
  void Bind();

  std::unique_ptr<Task> root_;
  Ptr<GameObject> owner_;
  std::vector<std::shared_ptr<SharedVariable>> variables_;
  TaskStatus status_ = TaskStatus::Inactive;
  bool enabled_ = false;
  bool awoken_ = false;
  bool finished_ = false;
};

}  // namespace Engine::Bt
