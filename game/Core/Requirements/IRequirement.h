#pragma once
// A condition a feature asks about and, while it is unmet, waits on.
#include "engine/core/Event.h"

namespace Core::Requirements {

class RequirementBase;

class IRequirement {
 public:
  virtual ~IRequirement() = default;
  // Raised with the requirement when it becomes met.
  virtual Engine::Event<RequirementBase*>& OnRequirementMet() = 0;
  virtual bool IsRequirementMet() = 0;
};

}  // namespace Core::Requirements
