#pragma once
// Builds a room's pieces and tells the room's listeners when it is built. A locked room prepares
// one stopped sequence per group (floor, walls, stuff) in which the pieces fly in one after
// another; buying plays them, and the end of the walls' sequence completes the build. Pieces
// shared with neighbouring rooms follow both rooms.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Businesses/RoomBuilderSettings.h"

namespace Core {

class Room;

class RoomBuilder : public Engine::Behaviour, public IBuildedCallbackOwner {
 public:
  struct ConnectedRoom {
    Engine::Ptr<Room> room;
    // Pieces that go when this room is built.
    std::vector<Engine::Ptr<Engine::Transform>> hidesOnBuild;
    // Pieces that exist only when both rooms are built.
    std::vector<Engine::Ptr<Engine::Transform>> showOnBuild;
  };

  Engine::Ptr<Engine::Transform> buildStartPoint;
  Engine::Ptr<Engine::Transform> floorParent, wallsParent, stuffParent;
  // Unset groups use the defaults.
  Engine::Ptr<RoomBuilderSettings> floorSettings, wallsSettings, stuffSettings;
  std::vector<Engine::Ptr<Engine::Transform>> floor;
  std::vector<Engine::Ptr<Engine::Transform>> walls;
  std::vector<Engine::Ptr<Engine::Transform>> stuff;
  std::vector<Engine::Ptr<Engine::GameObject>> showOnBuild;
  std::vector<ConnectedRoom> connectedRooms;

  Engine::Tweening::Sequence floorAnimationSequence, wallsAnimationSequence, stuffAnimationSequence;

  Engine::Event<IBuildedCallbackOwner*>& OnBuildComplete() override { return onBuildComplete_; }
  Engine::Event<IBuildedCallbackOwner*>& OnBuildImmediately() override { return onBuildImmediately_; }

  bool IsBuilt() const { return isBuilt_; }
  virtual void Init(bool isBuilt) { isBuilt_ = isBuilt; }
  // A built room reports so and shows its pieces; a locked one prepares its sequences and hides.
  virtual void ManualStart();
  virtual void Build();
  virtual void BuildImmediately() { EnableRoom(true); }
  virtual void EnableRoom(bool enable);
  virtual void HideRoom();
  std::vector<Engine::Ptr<Engine::Transform>> HidesOnBuild() const;
  // Authoring: refills the groups from their parents; floor and stuff nearest the start point first.
  void FindAllBuildingGroups();
  // Developer test: prepare, hide, build.
  void TestBuild();
  std::vector<Engine::Ptr<Engine::Transform>> GetInteractiveObjects() const;

 protected:
  void OnDestroy() override;
  virtual void WallsAnimation_OnComplete() { onBuildComplete_.Invoke(this); }

 private:
  void SetupBuildingAnimations();
  Engine::Tweening::Sequence CreateBuildingAnimation(std::vector<Engine::Ptr<Engine::Transform>>& pieces,
                                                     const RoomBuilderSettings& settings);
  void PlayBuildingAnimations();
  void HideOnBuildElements();
  void ShowOnBuildElements();
  const RoomBuilderSettings& SettingsOf(const Engine::Ptr<RoomBuilderSettings>& s) const;

  bool isBuilt_ = false;
  bool prepared_ = false;
  Engine::Event<IBuildedCallbackOwner*> onBuildComplete_;
  Engine::Event<IBuildedCallbackOwner*> onBuildImmediately_;
};

}  // namespace Core
