#pragma once
// Shows trigger areas with their show tween once the step is recorded as done, and again when a
// resumed list replays it.
#include <vector>

#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class ShowInteractableAreaTask : public TaskBase {
 public:
  std::vector<Engine::Ptr<::Core::Interactions::InteractableArea>> interactableAreas;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  // Drops missing areas.
  void OnValidate() override;
  void Init() override {}
  void StartTask() override { onComplete_.Invoke(this); }
  void CompleteTask() override { ShowAreas(); }
  void CompleteTaskImmediately() override { ShowAreas(); }
  void ManualOnDestroy() override {}

 private:
  void ShowAreas();

  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
