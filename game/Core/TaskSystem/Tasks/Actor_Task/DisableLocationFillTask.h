#pragma once
// Switches the location's customer filler off; a resumed list switches it off again.
#include "game/Core/Characters/Actors/ActorLocationFillHelper.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class DisableLocationFillTask : public TaskBase {
 public:
  Engine::Ptr<::Core::Spawners::ActorLocationFillHelper> targetLocationFillHelper;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override {
    Apply();
    onComplete_.Invoke(this);
  }
  void CompleteTask() override {}
  void CompleteTaskImmediately() override { Apply(); }
  void ManualOnDestroy() override {}

 private:
  void Apply() {
    if (targetLocationFillHelper) targetLocationFillHelper->DisableFill();
  }

  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
