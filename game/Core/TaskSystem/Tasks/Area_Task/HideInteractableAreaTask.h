#pragma once
// Hides trigger areas once the step is recorded as done (with the hide tween unless told
// otherwise); a resumed list hides them at once.
#include <vector>

#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class HideInteractableAreaTask : public TaskBase {
 public:
  std::vector<Engine::Ptr<::Core::Interactions::InteractableArea>> interactableAreas;
  bool hideImmediately = false;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  // Drops missing areas.
  void OnValidate() override;
  void Init() override {}
  void StartTask() override { onComplete_.Invoke(this); }
  void CompleteTask() override;
  void CompleteTaskImmediately() override;
  void ManualOnDestroy() override {}

 private:
  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
