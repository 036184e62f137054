#pragma once
// Makes a place announce a free slot once the step is recorded as done; a resumed list repeats it
// only when asked.
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class InvokeSlotAvailableTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Interactable::InteractablePlace> targetPlace;
  bool isInvokeAfterLoad = false;

  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override { InvokeSlotAvailable(); }
  void CompleteTaskImmediately() override {
    if (isInvokeAfterLoad) InvokeSlotAvailable();
  }

 private:
  void InvokeSlotAvailable() {
    if (targetPlace) targetPlace->InvokeOnSlotAvailableForEditorEvents();
  }
};

}  // namespace Core::TaskSystem::Tasks
