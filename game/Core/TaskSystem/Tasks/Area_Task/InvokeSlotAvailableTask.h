#pragma once
// Makes a place announce a free slot once the step is recorded as done; a resumed list repeats it
// only when asked.
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class InvokeSlotAvailableTask : public TaskBase {
 public:
  Engine::Ptr<::Core::Interactable::InteractablePlace> targetPlace;
  bool isInvokeAfterLoad = false;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override { onComplete_.Invoke(this); }
  void CompleteTask() override { InvokeSlotAvailable(); }
  void CompleteTaskImmediately() override {
    if (isInvokeAfterLoad) InvokeSlotAvailable();
  }
  void ManualOnDestroy() override {}

 private:
  void InvokeSlotAvailable() {
    if (targetPlace) targetPlace->InvokeOnSlotAvailableForEditorEvents();
  }

  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
