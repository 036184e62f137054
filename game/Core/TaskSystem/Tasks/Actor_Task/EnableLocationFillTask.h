#pragma once
// Switches the location's customer filler on, filling at once when asked; a resumed list switches
// it on without a fill.
#include "game/Core/Characters/Actors/ActorLocationFillHelper.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class EnableLocationFillTask : public TaskBase {
 public:
  Engine::Ptr<::Core::Spawners::ActorLocationFillHelper> targetLocationFillHelper;
  bool fillImmediately = false;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override {
    if (targetLocationFillHelper) targetLocationFillHelper->EnableFill(fillImmediately);
    onComplete_.Invoke(this);
  }
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {
    if (targetLocationFillHelper) targetLocationFillHelper->EnableFill(false);
  }
  void ManualOnDestroy() override {}

 private:
  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
