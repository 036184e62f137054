#pragma once
// Waits until the registration desk next finishes registering a customer.
#include "game/Core/Interactable/RegistrySpot.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitActorRegistryCompleteTask : public TaskBase {
 public:
  Engine::Ptr<::Core::Interactable::RegistrySpot> registration;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  // Fills an empty desk with the first one in the scene.
  void OnValidate() override;
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Registration_OnInteractionComplete();
  void Unsubscribe();

  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
