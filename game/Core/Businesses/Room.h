#pragma once
// A buildable room of a business, bought through a spend area. It saves one flag, unlocked or not,
// starts its builder, stuff builders and equipment from it, and lets those that follow the room
// build when the room's build starts and completes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/RvPlacements/RvPlacementHolder.h"

namespace Engine {
class VirtualCamera;
}

namespace Core {

class Room : public Engine::Behaviour {
 public:
  struct SaveData {
    std::string uniqueID;
    bool isUnlocked = false;
    ENGINE_JSON_FIELDS(SaveData, uniqueID, isUnlocked)
  };

  Engine::Ptr<RoomBuilder> builder;
  Engine::Ptr<Engine::VirtualCamera> unlockCamera;
  std::vector<Engine::Ptr<::RvPlacementHolder>> rvHolders;
  std::vector<Engine::Ptr<StuffBuilder>> stuffBuilders;
  std::vector<Engine::Ptr<UpgradableStuff>> upgradableStuff;
  SaveData saveData;

  // Any room that completes its build.
  static Engine::Event<Room*> OnBuildComplete_static;

  RoomBuilder* GetRoomBuilder() const { return builder.get(); }
  const std::vector<Engine::Ptr<StuffBuilder>>& StuffBuilders() const { return stuffBuilders; }
  const std::vector<Engine::Ptr<Core::UpgradableStuff>>& GetUpgradableStuff() const { return upgradableStuff; }
  bool IsUnlocked() const { return isUnlocked_; }

  virtual void ManualStart();
  virtual void StartBuilding();
  virtual void CompleteBuilding();
  void HideRoom();
  void ShowRoomTest();
  void HideRoomTest();

  void OnDestroy() override;

 private:
  void Builder_OnBuildComplete(IBuildedCallbackOwner* owner);
  // A room closed while it was building never completed: what follows the room builds now.
  void CatchUpAutomaticBuilds();

  bool isUnlocked_ = false;
  bool subscribed_ = false;
};

}  // namespace Core
