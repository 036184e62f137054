#pragma once
// Whether the owner's run has started, compared with equalityValue.
#include "game/Features/Conditions/Nodes/ConditionNodeBase.h"
#include "game/Features/Conditions/Nodes/IIsStartedOwner.h"

namespace Core {

class IsStartedConditional : public ConditionNodeBase {
 public:
  IIsStartedOwner* isStartedOwner = nullptr;
  bool equalityValue = true;

  bool CheckCondition() override { return (isStartedOwner && isStartedOwner->IsStarted()) == equalityValue; }
};

}  // namespace Core
