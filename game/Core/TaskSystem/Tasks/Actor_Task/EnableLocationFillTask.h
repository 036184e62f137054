#pragma once
// Switches the location's customer filler on, filling at once when asked; a resumed list switches
// it on without a fill.
#include "game/Core/Characters/Actors/ActorLocationFillHelper.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class EnableLocationFillTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Spawners::ActorLocationFillHelper> targetLocationFillHelper;
  bool fillImmediately = false;

  void StartTask() override {
    if (targetLocationFillHelper) targetLocationFillHelper->EnableFill(fillImmediately);
    RaiseComplete();
  }
  void CompleteTaskImmediately() override {
    if (targetLocationFillHelper) targetLocationFillHelper->EnableFill(false);
  }
};

}  // namespace Core::TaskSystem::Tasks
