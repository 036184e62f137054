#pragma once
// A branch of a statement step: remembers what to call when it completes, runs, and is finished
// by the statement after its completion.
#include <functional>

namespace Core::Interactable::InteractionBehavior {

class InteractionBehaviorBase;

class IConditionAction {
 public:
  virtual ~IConditionAction() = default;
  // Called once when the branch completes; returns the branch, so calls can be chained.
  virtual IConditionAction& OnComplete(std::function<void()> callback) = 0;
  virtual void InitializeConditionAction() = 0;
  virtual void Execute() = 0;
  virtual void Destruct() = 0;
  // The step behind the branch, asked for its worker and item requests.
  virtual InteractionBehaviorBase* GetObject() const = 0;
};

}  // namespace Core::Interactable::InteractionBehavior
