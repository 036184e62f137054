#pragma once
// Builds a room's pieces and tells the room's listeners when it is built. The staggered fly-in
// of the pieces belongs to the building system; until it lands the build takes
// `buildAnimationTime` seconds of game time, the span of the walls' sequence.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"

namespace Core {

class RoomBuilder : public Engine::Behaviour, public IBuildedCallbackOwner {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> floor;
  std::vector<Engine::Ptr<Engine::Transform>> walls;
  std::vector<Engine::Ptr<Engine::Transform>> stuff;
  std::vector<Engine::Ptr<Engine::GameObject>> showOnBuild;
  float buildAnimationTime = 2.0f;

  Engine::Event<IBuildedCallbackOwner*>& OnBuildComplete() override { return onBuildComplete_; }
  Engine::Event<IBuildedCallbackOwner*>& OnBuildImmediately() override { return onBuildImmediately_; }

  bool IsBuilt() const { return isBuilt_; }
  virtual void Init(bool isBuilt) { isBuilt_ = isBuilt; }
  // A room built in an earlier run reports so before it is shown built; otherwise it hides.
  virtual void ManualStart();
  // Builds during play; completion is reported when the walls are in place.
  virtual void Build();
  virtual void BuildImmediately() { EnableRoom(true); }
  virtual void EnableRoom(bool enable);
  virtual void HideRoom();

 protected:
  // The end of the walls' build sequence.
  virtual void WallsAnimation_OnComplete() { onBuildComplete_.Invoke(this); }

 private:
  Engine::Routine PlayBuildingAnimations();

  bool isBuilt_ = false;
  Engine::Event<IBuildedCallbackOwner*> onBuildComplete_;
  Engine::Event<IBuildedCallbackOwner*> onBuildImmediately_;
};

}  // namespace Core
