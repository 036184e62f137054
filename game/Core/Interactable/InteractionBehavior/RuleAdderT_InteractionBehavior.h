#pragma once
// A step that adds a rule to a shared weighted generator every time it runs, and completes at
// once. The generator outlives the scene, so the step takes back every addition it made when it
// is destroyed (a step run n times added n copies); otherwise the odds would drift from one load
// of the location to the next.
#include <memory>

#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

template <class T>
class RuleAdderT_InteractionBehavior : public InteractionBehaviorBase {
 public:
  using Generator = Core::Generation::WeightedGeneratorBase<T>;
  using RulePtr = typename Generator::RulePtr;

  Engine::Ptr<Generator> targetGenerator;
  RulePtr addRule;

  void DoNeedInteraction() override {
    InteractionBehaviorBase::DoNeedInteraction();
    AddRuleToGenerator(addRule);
    CompleteInteraction();
  }

  // Later runs add this rule; rules added before stay.
  virtual void ChangeRule(RulePtr rule) { addRule = std::move(rule); }
  // Adds the rule once, outside any run.
  virtual void ApplyRule() { AddRuleToGenerator(addRule); }

  void OnDestroy() override { added_.RemoveAll(); }

  // How many of this step's additions of the rule are in the generator.
  int AddedCount(const RulePtr& rule) const { return added_.Count(targetGenerator.get(), rule); }

 protected:
  void AddRuleToGenerator(const RulePtr& rule) {
    if (!targetGenerator || !rule) {
      Engine::Log::Warning("Rule adder step " + name() + " has no generator or rule to add", this);
      return;
    }
    added_.Add(targetGenerator.get(), rule);
  }

 private:
  Core::Generation::AddedGeneratorRules<T> added_;
};

}  // namespace Core::Interactable::InteractionBehavior
