#pragma once
// Waits until the registration desk next finishes registering a customer.
#include "game/Core/Interactable/RegistrySpot.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitActorRegistryCompleteTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Interactable::RegistrySpot> registration;

  // Fills an empty desk with the first one in the scene.
  void OnValidate() override;
  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Registration_OnInteractionComplete();
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
