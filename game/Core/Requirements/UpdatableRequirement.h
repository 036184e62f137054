#pragma once
// A requirement on a scene object that is watched between StartUpdateRequirement and
// StopUpdateRequirement and reports each flip of its status.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Requirements/IRequirement.h"
#include "game/Core/Requirements/RequirementStatus.h"

namespace Core::Requirements {

class UpdatableRequirement : public Engine::Behaviour, public IRequirement {
 public:
  // Raised with the requirement and its new status when the status changes while watched.
  virtual Engine::Event<UpdatableRequirement*, RequirementStatus>& OnRequirementUpdated() = 0;
  virtual void StartUpdateRequirement() = 0;
  virtual void StopUpdateRequirement() = 0;
  virtual RequirementStatus GetRequirementStatus() = 0;
};

}  // namespace Core::Requirements
