#pragma once
// Gives a spawner its first item (or fills it) once the step is recorded as done, so the player has
// something to carry; a resumed list spawns again only when asked.
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class ItemSpawnTask : public BasicTask {
 public:
  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> itemSpawner;
  Engine::Ptr<::ItemData> itemData;
  bool spawnWithAnimation = false;
  bool spawnAllItems = false;
  bool spawnInCompleteImmediately = false;

  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override { Spawn(); }
  void CompleteTaskImmediately() override {
    if (spawnInCompleteImmediately) Spawn();
  }

 private:
  void Spawn();
};

}  // namespace Core::TaskSystem::Tasks
