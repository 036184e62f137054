#pragma once
// Switches the location's customer filler off; a resumed list switches it off again.
#include "game/Core/Characters/Actors/ActorLocationFillHelper.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class DisableLocationFillTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Spawners::ActorLocationFillHelper> targetLocationFillHelper;

  void StartTask() override {
    CompleteTaskImmediately();
    RaiseComplete();
  }
  void CompleteTaskImmediately() override {
    if (targetLocationFillHelper) targetLocationFillHelper->DisableFill();
  }
};

}  // namespace Core::TaskSystem::Tasks
