#pragma once
// The car service's first tutorial. Part 1 walks the player through the first tyre change: the
// old tyres off (a marker at each wheel), one into the trash can, a spare from the temporary tyre
// spawner onto the car. Part 2: once any business completes, the line leads to the exit effect
// until a location starts loading.
#include <map>
#include <string>

#include "engine/data/Json.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/TaskSystem/Obsolete/HandMadeTutorial.h"

namespace Core {
class UpgradableStuff;
}
namespace Core::Businesses {
class BusinessesService;
class BusinessData;
}  // namespace Core::Businesses
namespace Core::TrafficSystem {
class Car;
}
namespace Core::CarService {
class CarServiceState;
class CarTiresRemoveState;
class CarTiresAddState;
}  // namespace Core::CarService
namespace Core::Interactable {
class TrashCan;
}
namespace Core::InteractableItems {
class ItemHolderBase;
}
namespace Core::InteractableItems::Items {
class Item;
class ItemSpawner;
}  // namespace Core::InteractableItems::Items
namespace Infrastructure::Services {
class SceneLoader;
}

namespace Core::TaskSystem::Obsolete {

class Tutorial_CS : public HandMadeTutorial {
 public:
  struct SaveData {
    bool isPart1Complete = false;
    bool isPart2Complete = false;
    ENGINE_JSON_FIELDS(SaveData, isPart1Complete, isPart2Complete)
  };
  using Holder = ::Core::InteractableItems::ItemHolderBase;
  using Item = ::Core::InteractableItems::Items::Item;

  std::string uniqueID = "Tutorial_data_CS";
  Engine::Ptr<::Core::UpgradableStuff> nameBoard;
  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> tempTiresSpawner;
  Engine::Ptr<::Core::Interactable::TrashCan> trashCan;
  Engine::Ptr<::Core::CarService::CarTiresRemoveState> removeTireServiceStage;
  Engine::Ptr<::Core::CarService::CarTiresAddState> addTireServiceStage;
  std::string text1;
  std::string text2;
  std::string text3;
  Engine::Ptr<Engine::GameObject> exitAreaVfx;
  SaveData saveData;
  ::Core::Businesses::BusinessesService* businessesService = nullptr;
  ::Infrastructure::Services::SceneLoader* sceneLoader = nullptr;

  ~Tutorial_CS() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Save();
  void SetTempSpawnerAreasShown(bool shown);
  void SetTrashCanShown(bool shown);
  void NameBoard_OnStuffDisplayed(bool displayed);
  void RemoveState_OnStateStart(::Core::CarService::CarServiceState* state, ::Core::TrafficSystem::Car* car);
  void WheelHolder_OnItemRemoved(Holder* holder, Item* item);
  void Player_OnLastItemRemoved(Holder* holder, Item* item);
  void AddState_OnStateComplete(::Core::CarService::CarServiceState* state, ::Core::TrafficSystem::Car* car);
  void TempHolder_OnLastItemRemoved(Holder* holder, Item* item);
  void BusinessesService_OnBusinessCompleted(::Core::Businesses::BusinessData* business);
  void SceneLoader_OnLocationLoadStart(LocationKey key);
  void StopListeningToWheels();
  Holder* PlayerHolder() const;
  Holder* TempHolder() const;

  // The marker over each wheel's holder while its old tyre is still on.
  std::map<Holder*, Engine::Ptr<Engine::ParticleSystem>> wheelMarkers;
  Engine::Ptr<Engine::ParticleSystem> marker;
  Engine::Tweening::Tween switchOffSpawner;
};

}  // namespace Core::TaskSystem::Obsolete
