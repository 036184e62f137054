#pragma once
// A buildable room of a business: starts its builder, stuff builders and equipment from its
// unlocked flag, and lets them follow its build. Saving the flag, cameras and adverts belong to
// the building system and come with it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

class Room : public Engine::Behaviour {
 public:
  struct SaveData {
    std::string uniqueID;
    bool isUnlocked = false;
  };

  Engine::Ptr<RoomBuilder> builder;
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

  void OnDestroy() override;

 private:
  void Builder_OnBuildComplete(IBuildedCallbackOwner* owner);

  bool isUnlocked_ = false;
  bool subscribed_ = false;
};

}  // namespace Core
