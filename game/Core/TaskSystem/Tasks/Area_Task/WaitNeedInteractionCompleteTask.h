#pragma once
// Waits until a place next reports one of its assistant interaction jobs done.
#include "engine/core/GameObject.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitNeedInteractionCompleteTask : public BasicTask {
 public:
  using InteractionAssistantTask = ::Core::Interactions::INeedInteraction::InteractionAssistantTask;

  Engine::Ptr<Engine::GameObject> needInteractionPlace_Editor;
  Engine::Ptr<::Core::Interactions::INeedInteraction> needInteractionPlace;

  // Clears an object that carries no such place; true when it did.
  bool ValidateNeedInteractionPlace();
  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Place_OnInteractionComplete(InteractionAssistantTask task);
  void Unsubscribe();

  bool isSubscribed = false;
};

}  // namespace Core::TaskSystem::Tasks
