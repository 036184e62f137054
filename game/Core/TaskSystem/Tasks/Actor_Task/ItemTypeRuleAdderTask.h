#pragma once
// Changes what customers ask for by adding a rule to an item-kind generator.
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/RuleAdderTask.h"

namespace Core::TaskSystem::Tasks {

class ItemTypeRuleAdderTask : public RuleAdderTask<Engine::Ptr<::ItemData>> {
 public:
  Engine::Ptr<Generator> targetGeneratorData;
  RulePtr addRuleData;

 protected:
  Generator* TargetGenerator() const override { return targetGeneratorData.get(); }
  const RulePtr& Rule() const override { return addRuleData; }
};

}  // namespace Core::TaskSystem::Tasks
