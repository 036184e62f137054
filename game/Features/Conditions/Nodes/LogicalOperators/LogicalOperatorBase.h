#pragma once
// A node over child nodes, evaluated in list order and stopped once the answer is known.
#include <algorithm>

#include "game/Features/Conditions/Nodes/ConditionNodeBase.h"

namespace Core {

enum class CheckType { All = 0, Or = 1 };

class LogicalOperatorBase : public ConditionNodeBase {
 public:
  ConditionNodes nodesToCheck;

 protected:
  static bool AllTrue(const ConditionNodes& nodes) {
    return std::all_of(nodes.begin(), nodes.end(), [](const auto& n) { return n && n->CheckCondition(); });
  }
  static bool AnyTrue(const ConditionNodes& nodes) {
    return std::any_of(nodes.begin(), nodes.end(), [](const auto& n) { return n && n->CheckCondition(); });
  }
  static void ResetAll(const ConditionNodes& nodes) {
    for (const auto& n : nodes)
      if (n) n->ResetCondition();
  }
};

}  // namespace Core
