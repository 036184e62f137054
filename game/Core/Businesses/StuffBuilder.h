#pragma once
// Builds one group of scene objects once: when its spend area is paid or at its room's build
// stage. Building hides the placeholders with a shrink, grows the new objects in, saves the
// built flag and puts its stars in the player's buffer; a paid build also reveals the next spend
// areas and plays its effect. Its listeners learn of a build during play and, at load, of a build of an earlier run.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Businesses/RoomBuildStage.h"

namespace Core::Stars {
class PlayerLevelController;
}

namespace Core {

class StuffBuilder : public Engine::Behaviour, public IBuildedCallbackOwner {
 public:
  struct SaveData {
    bool isBuilt = false;
    ENGINE_JSON_FIELDS(SaveData, isBuilt)
  };

  std::string uniqueID;
  int starsCount = 0;
  std::vector<Engine::Ptr<Engine::GameObject>> objectsToShow;
  std::vector<Engine::Ptr<Engine::GameObject>> objectsToHide;
  bool showNextAreasAfterBuild = true;
  bool isAutoBuildOnRoomBuilded = false;
  RoomBuildStage roomBuildStage = RoomBuildStage::Start;
  Engine::Vector3 startScale{0.0f};
  float showTime = 0.3f;
  Engine::Tweening::Ease showCurve = Engine::Tweening::Ease::OutBack;
  float hideTime = 0.3f;
  Engine::Tweening::Ease hideCurve = Engine::Tweening::Ease::InBack;
  Engine::Ptr<Engine::ParticleSystem> buildVfx;
  // The saved built flag.
  bool isBuilded = false;
  // The player's level controller; the created player's unless set.
  Engine::Ptr<::Core::Stars::PlayerLevelController> levelController;

  Engine::Event<IBuildedCallbackOwner*>& OnBuildComplete() override { return onBuildComplete_; }
  Engine::Event<IBuildedCallbackOwner*>& OnBuildImmediately() override { return onBuildImmediately_; }

  int StarsCount() const { return starsCount; }
  bool IsBuilded() const { return isBuilded; }
  bool IsRoomBuilt() const { return isRoomBuilt; }
  // Loads the record and takes the room's unlocked flag.
  virtual void Init(bool isRoomUnlocked);
  // Set-up at scene start: a thing built in an earlier run is shown built at once and reported.
  virtual void ManualStart();
  // The paid build.
  virtual void Build();
  // Runs at every matching stage, built or not: its stars, no reveal, no effect.
  virtual bool TryAutoBuild(RoomBuildStage buildStage);
  std::vector<Engine::Ptr<Engine::GameObject>> GetInteractiveObjects() const;

 protected:
  void OnDestroy() override;

 private:
  void Setup();
  void FindLevelController();
  void SaveBuilt();
  void CreditStars();
  void AnimateBuild();

  // The room's unlocked flag, given by the room at start.
  bool isRoomBuilt = false;
  Engine::Tweening::Tween revealCall;
  Engine::Event<IBuildedCallbackOwner*> onBuildComplete_;
  Engine::Event<IBuildedCallbackOwner*> onBuildImmediately_;
};

}  // namespace Core
