#pragma once
// Gives a spawner its first item (or fills it) once the step is recorded as done, so the player has
// something to carry; a resumed list spawns again only when asked.
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class ItemSpawnTask : public TaskBase {
 public:
  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> itemSpawner;
  Engine::Ptr<::ItemData> itemData;
  bool spawnWithAnimation = false;
  bool spawnAllItems = false;
  bool spawnInCompleteImmediately = false;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override { onComplete_.Invoke(this); }
  void CompleteTask() override { Spawn(); }
  void CompleteTaskImmediately() override {
    if (spawnInCompleteImmediately) Spawn();
  }
  void ManualOnDestroy() override {}

 private:
  void Spawn();

  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
