/*
 * Turns the completion event of an upgrade or a build into a burst of flying stars. Both handlers
 * lead to Spawn, which picks the points and starts a coroutine that releases the stars one by one.
 * Each star gets its tweens in Animate, and the end of its move passes it on through
 * Star::MoveToUI.
 */
#include "game/Core/Stars/StarsSpawner.h"

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Stars/Star.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Stars {

void StarsSpawner::Awake() {
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<UpgradableStuff>(true);
  if (!stuffBuilder) stuffBuilder = GetComponentInParent<StuffBuilder>(true);
  if (upgradableStuff) upgradableStuff->onUpgradeComplete.Add(this, &StarsSpawner::UpgradableStuff_OnUpgradeComplete);
  if (stuffBuilder) stuffBuilder->OnBuildComplete().Add(this, &StarsSpawner::StuffBuilder_OnBuildComplete);
}

void StarsSpawner::OnDestroy() {
  if (upgradableStuff) upgradableStuff->onUpgradeComplete.RemoveAll(this);
  if (stuffBuilder) stuffBuilder->OnBuildComplete().RemoveAll(this);
}

void StarsSpawner::UpgradableStuff_OnUpgradeComplete(int stars) { Spawn(stars); }

void StarsSpawner::StuffBuilder_OnBuildComplete(IBuildedCallbackOwner* /*builder*/) {
  if (stuffBuilder) Spawn(stuffBuilder->StarsCount());
}

void StarsSpawner::Spawn(int count) {
  // The match is exact: with patterns for 1 and 3 stars, a count of 2 finds none and places no
  // star, though the effect and the sound still play.
  const auto pattern = std::find_if(positionPatterns.begin(), positionPatterns.end(),
                                    [count](const PositionPattern& p) { return p.starsCount == count; });
  std::vector<Engine::Ptr<Engine::Transform>> points;
  if (pattern != positionPatterns.end()) points = pattern->points;
  // Three stars with 5 points place 3, with 2 points place 2. The inner max turns a negative count
  // into 0, because std::clamp needs an upper bound no lower than the lower one.
  const int placed = std::clamp(static_cast<int>(points.size()), 0, std::max(count, 0));
  if (placed < count)
    Engine::Log::Warning("StarsSpawner has " + std::to_string(placed) + " points for " + std::to_string(count) +
                             " stars; the rest are credited at the next start or location load.",
                         this);
  // The shared runner drives the routine, not this component, so it can still be running once the
  // spawner is gone; it therefore owns its points and checks its spawner before each star.
  if (placed > 0) ::Core::Infrastructure::CoroutineRunner::StartRoutine(SpawnStars(std::move(points), placed));
  if (spawnVfxPrefab) {
    auto vfx = Engine::Pool::Spawn(spawnVfxPrefab, transform()->position(), Engine::Quat::identity, transform());
    if (auto particles = vfx ? vfx->GetComponent<Engine::ParticleSystem>() : Engine::Ptr<Engine::ParticleSystem>())
      particles->Play();
  }
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::Stuff_Upgrade_Complete_1, transform());
}

Engine::Routine StarsSpawner::SpawnStars(std::vector<Engine::Ptr<Engine::Transform>> points, int count) {
  Engine::Ptr<StarsSpawner> self(this);
  for (int i = 0; i < count; ++i) {
    // The stuff may go while its stars are still leaving.
    if (!self) co_return;
    // A point that no longer exists costs its star but not its delay, so the later stars keep
    // their rhythm.
    if (points[static_cast<size_t>(i)] && starPrefab) {
      auto go = Engine::Instantiate(starPrefab, transform()->position(), Engine::Quat::identity);
      if (auto star = go ? go->GetComponent<Star>() : Engine::Ptr<Star>()) Animate(*star, *points[static_cast<size_t>(i)]);
    }
    co_await Engine::WaitForSeconds{delayBetweenStars};
  }
}

namespace {
void SetCurve(Engine::Tweening::Tween& tween, const Engine::AnimationCurve& curve) {
  // An unauthored curve would hold the star at its start.
  if (curve.keys().empty())
    tween.SetEase(Engine::Tweening::Ease::Linear);
  else
    tween.SetEase(curve);
}
}  // namespace

void StarsSpawner::Animate(Star& star, const Engine::Transform& point) {
  Engine::Transform& t = *star.transform();
  t.SetLocalScale(startScale);
  // Full turns on all three axes amount to no rotation, so the turn to the camera starts from the
  // world's own axes.
  t.SetRotation(Engine::Euler(360.0f, 360.0f, 360.0f));
  if (auto camera = Engine::Camera::main())
    Engine::Tweening::DOLookAt(t, camera->transform()->position(), rotateTime).SetEase(rotateCurve);
  auto scale = Engine::Tweening::DOScale(t, targetScale, scaleTime);
  SetCurve(scale, scaleCurve);
  auto move = Engine::Tweening::DOMove(t, point.position(), moveTime);
  SetCurve(move, moveCurve);
  // The star may be destroyed before its move ends, so the callback holds a checked pointer
  // instead of the reference.
  Engine::Ptr<Star> target(&star);
  move.OnComplete([target] {
    if (target) target->MoveToUI();
  });
}

}  // namespace Core::Stars
