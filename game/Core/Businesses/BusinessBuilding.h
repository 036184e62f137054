#pragma once
// A business's building on the city map. It shows one of three faces: locked (the level it waits
// for, no spend area), for sale (the business's spend area) or bought (the entrance to the
// business, open doors, an open spawn point). Buying saves the purchase, grants the business's
// stars and, a moment later, brings up the entrance. A building may own a tutorial list, woken
// with the building and started by the city's start pass.
#include <string>

#include "engine/core/Core.h"
#include "engine/data/Json.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Locations {
class LocationLoadTrigger;
class PlayerSpawnpoint;
}  // namespace Core::Locations
namespace Core::Interactions {
class TextArea;
}
namespace Core::DoorsSystem {
class Doors;
}
namespace Core::Stars {
class LevelUpData;
class PlayerLevelController;
class StarsSpawner;
}  // namespace Core::Stars
namespace Core::TaskSystem {
class BusinessTutorialMigration;
class TaskController;
}  // namespace Core::TaskSystem

namespace Core::Businesses {

class SpendArea;

class BusinessBuilding : public Engine::Behaviour,
                         public ::Infrastructure::IManualAwakeOwner,
                         public ::Infrastructure::IManualStartOwner {
 public:
  struct SaveData {
    bool isPurchased = false;
    ENGINE_JSON_FIELDS(SaveData, isPurchased)
  };

  Engine::Ptr<BusinessData> data;
  Engine::Ptr<::Core::Locations::LocationLoadTrigger> locationLoadTrigger;
  Engine::Ptr<SpendArea> spendingArea;
  Engine::Ptr<::Core::Interactions::TextArea> textArea;
  // Sends out the stars granted on purchase.
  Engine::Ptr<::Core::Stars::StarsSpawner> starsSpawner;
  Engine::Ptr<::Core::DoorsSystem::Doors> doors;
  Engine::Ptr<::Core::Locations::PlayerSpawnpoint> playerSpawnpoint;
  // Either may be left empty. The migration marks the steps an earlier purchase made pointless.
  Engine::Ptr<::Core::TaskSystem::BusinessTutorialMigration> businessTutorialMigration;
  Engine::Ptr<::Core::TaskSystem::TaskController> tutorialTaskController;
  float enterAreaSpawnDelay = 2.0f;
  std::string lockedTextFormat = "Reach\nLevel {0}";
  // Scene events: bought during play, and found bought when the city loads.
  Engine::Event<> onUnlocked;
  Engine::Event<> onUnlockedFromStart;
  // Bought through a building made of parts: never offers itself for sale and grants no stars.
  bool isPartialBusiness = false;
  SaveData saveData;
  // Left unset, the game factory's player's and the registered table.
  Engine::Ptr<::Core::Stars::PlayerLevelController> playerLevelController;
  ::Core::Stars::LevelUpData* levelUpData = nullptr;

  bool IsPurchased() const { return saveData.isPurchased; }
  bool IsLocked() const { return isLocked; }
  ::LocationKey LocationKey() const { return data ? data->locationKey : ::LocationKey::None; }
  BusinessData* Data() const { return data.get(); }
  ::Core::Locations::PlayerSpawnpoint* PlayerSpawnpoint() const { return playerSpawnpoint.get(); }

  void ManualAwake() override;
  // Starts the tutorial list; the city's start pass reaches it through the placement.
  void ManualStart() override;
  // Buys the business; bound to the spend area's completion in the building's template. A bought
  // building only shows its bought face again; one locked as disabled records the purchase without an
  // entrance.
  void Unlock();
  // Locked for the rest of the run: nothing of the building is offered or entered.
  void Lock();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  const std::string& SaveKey() const;
  // False, with one log line per building, when the level table has no row for the required stars.
  bool TryGetRequiredLevel(int& level);
  void SetupForSale();
  // The bought face without the purchase: no stars, no save, no events.
  void ShowPurchasedFace();
  bool IsLockedAsDisabled() const { return isLocked && data && !data->isEnableBusiness; }
  // `known`: the table gave the required level, which the lock text names.
  void SetupLocked(bool known, int level);
  void Unsubscribe();
  void PlayerLevelController_OnLevelChanged(int level);

  bool isLocked = false;
  bool isSubscribed = false;
  bool isMissingLevelLogged = false;
  Engine::Tweening::Tween enterAreaSpawnCall;
};

}  // namespace Core::Businesses
