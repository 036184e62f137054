#pragma once
// Asks tutorial tasks to complete fast; completes inside its start. Completed without running, it
// still asks them.
#include <vector>

#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::Interactable::InteractionBehavior {

class TryCompleteTutorialTasks_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::vector<Engine::Ptr<Core::TaskSystem::TaskBase>> tasksWhichNeedComplete;

  void DoNeedInteraction() override;
  void CompleteImmediately() override;

 private:
  void CompleteTasks();
};

}  // namespace Core::Interactable::InteractionBehavior
