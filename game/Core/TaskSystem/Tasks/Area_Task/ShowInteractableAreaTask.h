#pragma once
// Shows trigger areas with their show tween once the step is recorded as done, and again when a
// resumed list replays it.
#include <vector>

#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class ShowInteractableAreaTask : public BasicTask {
 public:
  std::vector<Engine::Ptr<::Core::Interactions::InteractableArea>> interactableAreas;

  // Drops missing areas.
  void OnValidate() override;
  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override { ShowAreas(); }
  void CompleteTaskImmediately() override { ShowAreas(); }

 private:
  void ShowAreas();
};

}  // namespace Core::TaskSystem::Tasks
