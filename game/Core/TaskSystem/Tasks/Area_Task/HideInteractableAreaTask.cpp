#include "game/Core/TaskSystem/Tasks/Area_Task/HideInteractableAreaTask.h"

namespace Core::TaskSystem::Tasks {

void HideInteractableAreaTask::OnValidate() {
  BasicTask::OnValidate();
  std::erase_if(interactableAreas, [](const Engine::Ptr<::Core::Interactions::InteractableArea>& area) { return !area; });
}

void HideInteractableAreaTask::CompleteTask() {
  for (const auto& area : interactableAreas) {
    if (!area) continue;
    if (hideImmediately)
      area->HideImmediately();
    else
      area->Hide();
  }
}

void HideInteractableAreaTask::CompleteTaskImmediately() {
  for (const auto& area : interactableAreas) {
    if (area) area->HideImmediately();
  }
}

}  // namespace Core::TaskSystem::Tasks
