#include "game/Core/TaskSystem/Tasks/Area_Task/ShowInteractableAreaTask.h"

namespace Core::TaskSystem::Tasks {

void ShowInteractableAreaTask::OnValidate() {
  std::erase_if(interactableAreas, [](const Engine::Ptr<::Core::Interactions::InteractableArea>& area) { return !area; });
}

void ShowInteractableAreaTask::ShowAreas() {
  for (const auto& area : interactableAreas) {
    if (area) area->Show();
  }
}

}  // namespace Core::TaskSystem::Tasks
