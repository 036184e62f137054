#include "game/Core/TaskSystem/Tasks/Area_Task/WaitEnterInAreaTask.h"

namespace Core::TaskSystem::Tasks {

using ::Core::Interactions::InteractableArea;

bool WaitEnterInAreaTask::IsMatch(InteractableArea::Character* character) const {
  return character && InteractableArea::IsAdmitted(character->Type(), characterType);
}

void WaitEnterInAreaTask::StartTask() {
  if (!targetArea) return;
  for (const auto& character : targetArea->CharactersInside()) {
    if (IsMatch(character.get())) {
      RaiseComplete();
      return;
    }
  }
  targetArea->OnEnterArea.Add(this, &WaitEnterInAreaTask::TargetArea_OnEnterArea);
}

void WaitEnterInAreaTask::TargetArea_OnEnterArea(InteractableArea::Character* character) {
  if (!IsMatch(character)) return;
  RaiseComplete();
  Unsubscribe();
}

void WaitEnterInAreaTask::Unsubscribe() {
  if (targetArea) targetArea->OnEnterArea.Remove(this, &WaitEnterInAreaTask::TargetArea_OnEnterArea);
}

}  // namespace Core::TaskSystem::Tasks
