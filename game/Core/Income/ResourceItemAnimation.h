#pragma once
// An exchangeable motion of a money item. The base holds the motions that items and every member
// share; they work on any transform.
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Core::Income {

class ResourceItemAnimation : public Engine::DataAsset {
 public:
  using Callback = std::function<void()>;

  virtual void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) = 0;
  virtual void StopAnimation(Engine::Transform* currentTransform) = 0;

  // Each frame until moveTime has passed or the mover is deactivated: start + (target + up - start)
  // x curve(elapsed / moveTime), unclamped and not snapped at the end; then the callback. The routine
  // runs on the shared host. A mover destroyed meanwhile ends it silently; a target that is gone
  // ends the move where it is, and the callback still runs.
  static Engine::RoutineHandle MoveToTarget(Engine::Transform* mover, Engine::Transform* target, float moveTime,
                                            const Engine::AnimationCurve& curve, Callback callback);
  static Engine::Tweening::Tween RandomRotate(Engine::Transform& t, Engine::Vector2 minMaxDuration,
                                              Engine::Tweening::Ease curve);
  static Engine::Tweening::Tween RandomScale(Engine::Transform& t, Engine::Vector2 minMaxScale,
                                             Engine::Vector2 minMaxDuration, Engine::Tweening::Ease curve);
  // Away from `position` (the collector), at `height`, a drawn distance plus a random offset.
  static Engine::Tweening::Tween RandomMove(Engine::Transform& t, const Engine::Vector3& position,
                                            Engine::Vector2 minMaxRange, Engine::Vector2 minMaxDuration,
                                            Engine::Tweening::Ease curve, float height, Callback callback);
  // Toward `position` (the spend target), 1.5 along the direction plus a random offset.
  static Engine::Tweening::Tween SpendRandomMove(Engine::Transform& t, const Engine::Vector3& position,
                                                 Engine::Vector2 minMaxRange, Engine::Vector2 minMaxDuration,
                                                 Engine::Tweening::Ease curve, float height, Callback callback);
  // The spend jump: random rotation and scale while jumping toward the target, then `then`.
  struct SpendJumpSettings {
    Engine::Vector2 randomScale, randomTime, range;
    Engine::Tweening::Ease scaleCurve, rotateCurve, jumpCurve;
    float height;
  };
  static void SpendJump(Engine::Transform& t, const Engine::Vector3& target, const SpendJumpSettings& s, Callback then);
  // A random ground-plane direction times a distance drawn from the range; height 0.
  static Engine::Vector3 GetRandomPositionInRange(float minRange, float maxRange);

  // The whirlpool path: turns x pointsPerTurn points (none when that is not positive).
  static std::vector<Engine::Vector3> SpiralPath(const Engine::Vector3& center, const Engine::Vector3& startMovePoint,
                                                 float radius, int turns, int pointsPerTurn);

  static float Draw(Engine::Vector2 minMax);
};

}  // namespace Core::Income
