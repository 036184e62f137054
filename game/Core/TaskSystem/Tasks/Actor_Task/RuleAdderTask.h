#pragma once
// Adds a rule to a shared weighted generator once the step is recorded as done, and on a resumed
// list when asked. Generators outlive the location, so the step removes the rule again when its
// controller is destroyed, whether or not it was added (removing an absent rule only re-applies
// the others).
#include <memory>

#include "game/Core/Generation/WeightedGeneratorBase.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

template <class T>
class RuleAdderTask : public BasicTask {
 public:
  using Generator = ::Core::Generation::WeightedGeneratorBase<T>;
  using RulePtr = typename Generator::RulePtr;

  bool isAddAfterLoad = false;

  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override { AddRule(); }
  void CompleteTaskImmediately() override {
    if (isAddAfterLoad) AddRule();
  }
  void ManualOnDestroy() override {
    if (Generator* generator = TargetGenerator(); generator && Rule()) generator->RemoveRule(Rule());
  }

 protected:
  virtual Generator* TargetGenerator() const = 0;
  virtual const RulePtr& Rule() const = 0;

 private:
  void AddRule() {
    if (Generator* generator = TargetGenerator(); generator && Rule()) generator->AddRule(Rule());
  }
};

}  // namespace Core::TaskSystem::Tasks
