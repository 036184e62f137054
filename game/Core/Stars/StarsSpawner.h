#pragma once
// Bursts the stars of a finished upgrade or build out of the stuff: each star grows, turns to the
// camera and flies to its own point of the pattern for that number of stars, delayBetweenStars
// apart. The stars were buffered when the action began; a star that is not spawned is credited
// at the next buffer check instead.
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace Core {
class IBuildedCallbackOwner;
class StuffBuilder;
class UpgradableStuff;
}  // namespace Core

namespace Core::Stars {

class Star;

class StarsSpawner : public Engine::Behaviour {
 public:
  struct PositionPattern {
    int starsCount = 0;
    std::vector<Engine::Ptr<Engine::Transform>> points;
  };

  // Found among the parents when left empty.
  Engine::Ptr<UpgradableStuff> upgradableStuff;
  Engine::Ptr<StuffBuilder> stuffBuilder;
  Engine::Template starPrefab;
  Engine::Template spawnVfxPrefab;
  float moveTime = 0.5f;
  float scaleTime = 0.3f;
  float rotateTime = 0.3f;
  Engine::Vector3 startScale{0.0f};
  Engine::Vector3 targetScale{1.0f};
  Engine::AnimationCurve moveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Tweening::Ease rotateCurve = Engine::Tweening::Ease::Linear;
  float delayBetweenStars = 0.1f;
  std::vector<PositionPattern> positionPatterns;

  // Plays the burst effect and sound at once and sends `count` stars out one by one.
  void Spawn(int count);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine SpawnStars(std::vector<Engine::Ptr<Engine::Transform>> points, int count);
  void Animate(Star& star, const Engine::Transform& point);
  void UpgradableStuff_OnUpgradeComplete(int stars);
  void StuffBuilder_OnBuildComplete(IBuildedCallbackOwner* builder);
};

}  // namespace Core::Stars
