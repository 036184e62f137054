#include "game/Core/TaskSystem/TaskBase.h"

#include "engine/core/GameObject.h"

namespace Core::TaskSystem {

void TaskBase::OnValidate() { requirementsToStartTask = GetComponentsInChildren<TaskRequirement>(true); }

void TaskBase::SetNeedFastComplete() {
  isNeedFastComplete = true;
  SendNeedFastComplete();
}

void TaskBase::SendNeedFastComplete() {
  if (!OnNeedFastComplete.Empty()) OnNeedFastComplete.Invoke(this);
}

bool TaskBase::IsPossibleToStartTask(std::vector<TaskRequirement*>& uncompletedRequirements) {
  uncompletedRequirements.clear();
  for (const auto& requirement : requirementsToStartTask) {
    if (requirement && !requirement->IsRequirementCompleted()) uncompletedRequirements.push_back(requirement.get());
  }
  return uncompletedRequirements.empty();
}

}  // namespace Core::TaskSystem
