#pragma once
// Builds one group of scene objects once: when its spend area is paid or at its room's build
// stage. Its listeners learn of a build during play and, at load, of a build of an earlier run.
// Saving the flag, stars and effects belong to the building system and come with it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Businesses/RoomBuildStage.h"

namespace Core {

class StuffBuilder : public Engine::Behaviour, public IBuildedCallbackOwner {
 public:
  std::string uniqueID;
  std::vector<Engine::Ptr<Engine::GameObject>> objectsToShow;
  std::vector<Engine::Ptr<Engine::GameObject>> objectsToHide;
  bool isAutoBuildOnRoomBuilded = false;
  RoomBuildStage roomBuildStage = RoomBuildStage::Start;
  // The saved built flag.
  bool isBuilded = false;

  Engine::Event<IBuildedCallbackOwner*>& OnBuildComplete() override { return onBuildComplete_; }
  Engine::Event<IBuildedCallbackOwner*>& OnBuildImmediately() override { return onBuildImmediately_; }

  bool IsBuilded() const { return isBuilded; }
  virtual void Init(bool isRoomUnlocked) { isRoomUnlocked_ = isRoomUnlocked; }
  // Set-up at scene start: a thing built in an earlier run is shown built and reported.
  virtual void ManualStart();
  // Builds during play.
  virtual void Build();
  virtual bool TryAutoBuild(RoomBuildStage buildStage);

 private:
  void ShowBuilt(bool built);

  bool isRoomUnlocked_ = false;
  Engine::Event<IBuildedCallbackOwner*> onBuildComplete_;
  Engine::Event<IBuildedCallbackOwner*> onBuildImmediately_;
};

}  // namespace Core
