#pragma once
// Waits until a place next reports one of its item-carry jobs done.
#include "engine/core/GameObject.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitNeedItemCompleteTask : public BasicTask {
 public:
  using ItemsCarrierTask = ::Core::Interactions::INeedInteraction_Item::ItemsCarrierTask;

  Engine::Ptr<Engine::GameObject> needItemPlace_Editor;
  Engine::Ptr<::Core::Interactions::INeedInteraction_Item> needItemPlace;

  // Clears an object that carries no such place; true when it did.
  bool ValidateNeedInteractionPlace();
  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Place_OnInteractionComplete_Item(ItemsCarrierTask task);
  void Unsubscribe();

  bool isSubscribed = false;
};

}  // namespace Core::TaskSystem::Tasks
