#pragma once
// A plain requirement authored in a list: checked on demand, it watches for its condition after
// the first unmet check and stops watching once met.
#include <string>

#include "game/Core/Requirements/IRequirement.h"

namespace Core::Requirements {

class RequirementBase : public IRequirement {
 public:
  RequirementBase() = default;
  RequirementBase(const RequirementBase&) = delete;
  RequirementBase& operator=(const RequirementBase&) = delete;

  virtual std::string Description() = 0;
};

}  // namespace Core::Requirements
