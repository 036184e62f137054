#pragma once
// Holds while the two values are equal.
#include "game/Features/Conditions/Nodes/ConditionNodeBase.h"

namespace Core {

template <typename T>
class EqualsConditionNodeBase : public ConditionNodeBase {
 public:
  T checkValue{};
  T targetValue{};
  bool CheckCondition() override { return checkValue == targetValue; }
};

class IntEqualsConditionNode : public EqualsConditionNodeBase<int> {};

}  // namespace Core
