#pragma once
// The hot-dog truck's first tutorial as it was before its task list. With the experience flag for
// the list on, it only carries its two saved parts over into the truck's task controller, before
// the controller wakes; with it off, it runs itself and keeps the controller from working.
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/Core/TaskSystem/Obsolete/HandMadeTutorial.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core {
class UpgradableStuff;
}
namespace Core::Businesses {
class SpendArea;
}
namespace Core::Interactable {
class RegistrySpot;
class HotDogTruckStandPlace;
}  // namespace Core::Interactable
namespace Core::InteractableItems {
class ItemHolderBase;
namespace Items {
class ItemSpawner;
class Item;
}  // namespace Items
}  // namespace Core::InteractableItems
namespace Core::Stars {
class PlayerLevelController;
}
namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::TaskSystem::Obsolete {

class Tutorial_H1_Old : public HandMadeTutorial, public ::Infrastructure::IManualAwakeOwner {
 public:
  struct SaveData {
    bool firstPartComplete = false;
    bool secondPartComplete = false;
    ENGINE_JSON_FIELDS(SaveData, firstPartComplete, secondPartComplete)
  };
  struct MigrationData {
    std::string oldSaveID;
    std::string taskSaveID;
  };

  std::string uniqueID = "Tutorial_data_H1";
  Engine::Ptr<TaskController> taskController;
  std::vector<MigrationData> saveMigrationData;
  Engine::Ptr<::Core::Interactable::RegistrySpot> registrySpot;
  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> itemsSpawner;
  Engine::Ptr<::Core::Businesses::SpendArea> firstPlaceSpendArea;
  Engine::Ptr<::Core::Interactable::HotDogTruckStandPlace> hotDogPlace;
  Engine::Ptr<::Core::UpgradableStuff> signboard;
  std::string text1;
  std::string text2;
  float text1Delay = 1.0f;
  float text2Delay = 1.0f;
  Engine::Ptr<Engine::ParticleSystem> leaveBusinessAreaVfx;
  SaveData saveData;
  Engine::Ptr<::Core::Stars::PlayerLevelController> levelController;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  ~Tutorial_H1_Old() override;
  void ManualAwake() override;
  // Authoring: the two entries the old parts map to, and no entry without an old id.
  void OnValidate();

 protected:
  void OnDisable() override;

 private:
  void Migrate();
  void Save();
  void StartFirstPart();
  void StartSecondPart();
  void Signboard_OnUpgradeComplete(int level);
  void RegistrySpot_OnInteractionComplete();
  void ItemsSpawner_OnItemRemoved(::Core::InteractableItems::Items::ItemSpawner* spawner, ::Core::InteractableItems::Items::Item* item);
  void HotDogPlace_OnItemAdded(::Core::InteractableItems::ItemHolderBase* holder, ::Core::InteractableItems::Items::Item* item);
  void SpendArea_OnComplete(::Core::Businesses::SpendArea* area);
  void LevelController_OnLevelChanged(int level);
  void UnsubscribeAll();

  Engine::Ptr<Engine::ParticleSystem> marker;
};

}  // namespace Core::TaskSystem::Obsolete
