#pragma once
// Waits for worker steps to complete: one step, or every step of a group (each counted once). In
// before-start mode it collects completions from the controller's wake-up and completes at its
// start when the group is already done; in after-start mode only completions after its start count.
#include <vector>

#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/TaskSystem/BasicTask.h"

class WaitInteractionBehaviorCompleteTask : public Core::TaskSystem::BasicTask {
 public:
  using InteractionBehaviorBase = ::Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
  enum class CheckType { CheckAfterTaskStart = 1, CheckBeforeTaskStart = 2 };

  bool isGroupMode = false;
  Engine::Ptr<InteractionBehaviorBase> interactionBehavior;
  std::vector<Engine::Ptr<InteractionBehaviorBase>> interactionBehaviors;
  CheckType checkType = CheckType::CheckAfterTaskStart;
  // Kept for the life of the scene.
  std::vector<Engine::Ptr<InteractionBehaviorBase>> completedBehaviors;

  void Init() override {
    if (checkType == CheckType::CheckBeforeTaskStart) Subscribe();
  }
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void CompleteTaskImmediately() override {
    if (checkType == CheckType::CheckBeforeTaskStart) Unsubscribe();
  }
  void ManualOnDestroy() override { Unsubscribe(); }

  // Compares the counts only, so an empty group is complete (in single mode too).
  bool IsGroupComplete() const { return completedBehaviors.size() == interactionBehaviors.size(); }

 private:
  std::vector<Engine::Ptr<InteractionBehaviorBase>> Watched() const;
  void Subscribe();
  void Unsubscribe();
  void Behavior_OnCompleteInteraction(InteractionBehaviorBase* behavior);
};
