#pragma once
// Never met: buttons that need a connection stay in their unmet style.
#include "game/Core/Requirements/UpdatableRequirement.h"

namespace Core::Requirements {

class InternetRequirement : public UpdatableRequirement {
 public:
  Engine::Event<RequirementBase*>& OnRequirementMet() override { return onRequirementMet; }
  Engine::Event<UpdatableRequirement*, RequirementStatus>& OnRequirementUpdated() override {
    return onRequirementUpdated;
  }
  bool IsRequirementMet() override { return false; }
  void StartUpdateRequirement() override {}
  void StopUpdateRequirement() override {}
  RequirementStatus GetRequirementStatus() override { return RequirementStatus::Failed; }

 private:
  Engine::Event<RequirementBase*> onRequirementMet;
  Engine::Event<UpdatableRequirement*, RequirementStatus> onRequirementUpdated;
};

}  // namespace Core::Requirements
