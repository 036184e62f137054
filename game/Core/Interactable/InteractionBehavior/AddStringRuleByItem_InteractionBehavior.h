#pragma once
// Adds, for every item the served customer carries, the rule configured for that item's kind to a
// shared string generator (a customer with two items of a kind adds its rule twice), and completes
// 0.01 s (game time) later. The generator outlives the scene, so the step takes back every rule
// it added when it is destroyed, as the generic adders do; otherwise the odds would drift from one
// load of the location to the next.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Core/Generation/Helpers/AddedGeneratorRules.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class AddStringRuleByItem_InteractionBehavior : public InteractionBehaviorBase {
 public:
  using Generator = Core::Generation::WeightedGeneratorBase<std::string>;
  using RulePtr = Generator::RulePtr;

  struct RuleSettings {
    Engine::Ptr<::ItemData> Key;
    RulePtr Value;
  };

  Engine::Ptr<Generator> targetGenerator;
  std::vector<RuleSettings> rules;
  // One rule per kind, built from `rules` when the step is set up.
  std::unordered_map<::ItemType, RulePtr> rulesTable;

  void Awake() override;
  void DoNeedInteraction() override;

  // Adds the rule to the generator (taken back with the others when the step goes).
  void AddRule(const RulePtr& rule);
  // How many of this step's additions of the rule are in the generator.
  int AddedCount(const RulePtr& rule) const { return added_.Count(targetGenerator.get(), rule); }

  void OnDestroy() override;

 private:
  void BuildTable();

  Core::Generation::AddedGeneratorRules<std::string> added_;
};

}  // namespace Core::Interactable::InteractionBehavior
