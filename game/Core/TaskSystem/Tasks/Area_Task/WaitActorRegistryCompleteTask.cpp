#include "game/Core/TaskSystem/Tasks/Area_Task/WaitActorRegistryCompleteTask.h"

#include "engine/core/World.h"

namespace Core::TaskSystem::Tasks {

void WaitActorRegistryCompleteTask::OnValidate() {
  if (!registration) registration = Engine::FindObjectOfType<::Core::Interactable::RegistrySpot>(true);
}

void WaitActorRegistryCompleteTask::StartTask() {
  if (registration) registration->OnInteractionComplete.Add(this, &WaitActorRegistryCompleteTask::Registration_OnInteractionComplete);
}

void WaitActorRegistryCompleteTask::Registration_OnInteractionComplete() {
  Unsubscribe();
  RaiseComplete();
}

void WaitActorRegistryCompleteTask::Unsubscribe() {
  if (registration) registration->OnInteractionComplete.Remove(this, &WaitActorRegistryCompleteTask::Registration_OnInteractionComplete);
}

}  // namespace Core::TaskSystem::Tasks
