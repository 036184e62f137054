#pragma once
// While one of the target worker steps is waiting for its interaction, finishes the listed steps
// that are not done yet: all of them quietly, then the first of them once more with its completion
// event, so that its place moves on. Completes in every case.
#include <vector>

#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class SkipInteractionBehaviourTasks : public BasicTask {
 public:
  using InteractionBehaviorBase = ::Core::Interactable::InteractionBehavior::InteractionBehaviorBase;

  std::vector<Engine::Ptr<InteractionBehaviorBase>> targetInteractionBehaviors;
  std::vector<Engine::Ptr<InteractionBehaviorBase>> _interactionBehaviorsToComplete;

  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks
