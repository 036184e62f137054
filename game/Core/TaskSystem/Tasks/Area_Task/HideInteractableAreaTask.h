#pragma once
// Hides trigger areas once the step is recorded as done (with the hide tween unless told
// otherwise); a resumed list hides them at once.
#include <vector>

#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class HideInteractableAreaTask : public BasicTask {
 public:
  std::vector<Engine::Ptr<::Core::Interactions::InteractableArea>> interactableAreas;
  bool hideImmediately = false;

  // Collects the start requirements and drops missing areas.
  void OnValidate() override;
  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override;
  void CompleteTaskImmediately() override;
};

}  // namespace Core::TaskSystem::Tasks
