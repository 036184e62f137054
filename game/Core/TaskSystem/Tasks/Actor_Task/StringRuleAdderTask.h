#pragma once
// Changes a string generator's odds by adding a rule to it.
#include <string>

#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/RuleAdderTask.h"

namespace Core::TaskSystem::Tasks {

class StringRuleAdderTask : public RuleAdderTask<std::string> {
 public:
  Engine::Ptr<Generator> targetGenerator;
  RulePtr addRule;

 protected:
  Generator* TargetGenerator() const override { return targetGenerator.get(); }
  const RulePtr& Rule() const override { return addRule; }
};

}  // namespace Core::TaskSystem::Tasks
