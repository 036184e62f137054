#pragma once
// Waits for a worker step to start its interaction. It watches from Init on, so a step whose
// interaction is still running when this step starts counts, and one that started and finished
// before does not.
#include <vector>

#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitInteractionBehaviorTask : public BasicTask {
 public:
  using InteractionBehaviorBase = ::Core::Interactable::InteractionBehavior::InteractionBehaviorBase;

  bool isGroupMode = false;
  Engine::Ptr<InteractionBehaviorBase> interactionBehavior;
  std::vector<Engine::Ptr<InteractionBehaviorBase>> interactionBehaviors;
  bool isTaskStarted = false;
  std::vector<Engine::Ptr<InteractionBehaviorBase>> inProgressBehaviors;

  void Init() override;
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void CompleteTaskImmediately() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  std::vector<Engine::Ptr<InteractionBehaviorBase>> Watched() const;
  void Behavior_OnStartInteraction(InteractionBehaviorBase* behavior);
  void Behavior_OnCompleteInteraction(InteractionBehaviorBase* behavior);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
