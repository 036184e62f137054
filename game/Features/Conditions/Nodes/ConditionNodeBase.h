#pragma once
// A node of an authored start-condition tree. Checking a leaf may arm it (a timer, a
// subscription); resetting the tree disarms it.
#include <memory>
#include <vector>

namespace Core {

class ConditionNodeBase {
 public:
  virtual ~ConditionNodeBase() = default;
  virtual bool CheckCondition() = 0;
  virtual void ResetCondition() {}
};

using ConditionNodes = std::vector<std::shared_ptr<ConditionNodeBase>>;

}  // namespace Core
