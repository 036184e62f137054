#pragma once
// The settings of each money-item motion, written once: the bill itself (`ResourceItem`, when no
// exchangeable animation is set) and each exchangeable animation take the blocks of the motions
// they play, so a new animation adds only its own settings and steps.
#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Income/ResourceItemAnimation.h"

namespace Core::Income {

// The push away from the collector: a random turn and size while it flies off.
struct PushMotion {
  Engine::Vector2 pushRandomTime{0.3f, 0.5f};
  Engine::Vector2 pushRandomScale{0.7f, 0.9f};
  float sphereHeight = 2.0f;
  Engine::Vector2 pushMinMaxRange{1.5f, 1.5f};
  Engine::Tweening::Ease pushMoveCurve = Engine::Tweening::Ease::Unset;
  Engine::Tweening::Ease pushScaleCurve = Engine::Tweening::Ease::Unset;
  Engine::Tweening::Ease pushRotateCurve = Engine::Tweening::Ease::Unset;

  // Away from `from`, then `then`.
  void PlayPush(Engine::Transform& mover, const Engine::Vector3& from, ResourceItemAnimation::Callback then) const;
};

// The pull into the collector.
struct PullMotion {
  float pullTime = 0.3f;
  Engine::Vector3 pullScale{0.0f};
  Engine::Tweening::Ease pullScaleCurve = Engine::Tweening::Ease::Unset;
  Engine::AnimationCurve pullMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

// The jump from the payer toward the spend target.
struct SpendJumpMotion {
  Engine::Vector2 spendRandomScale{0.7f, 1.0f};
  float spendHeight = 3.0f;
  Engine::Vector2 spendRandomTime{0.7f, 1.0f};
  Engine::Vector2 spendMinMaxRange{1.5f, 1.5f};
  Engine::Tweening::Ease spendScaleCurve = Engine::Tweening::Ease::Unset;
  Engine::Tweening::Ease spendRotateCurve = Engine::Tweening::Ease::Unset;
  Engine::Tweening::Ease spendJumpCurve = Engine::Tweening::Ease::Unset;

  ResourceItemAnimation::SpendJumpSettings JumpSettings() const;
  // A spend animation's opening: nothing without a mover, the end at once without a target, else
  // the jump and then `next` with the mover, the target and the end.
  using NextStep = std::function<void(Engine::Transform*, Engine::Transform*, ResourceItemAnimation::Callback)>;
  void PlaySpendJump(Engine::Transform* mover, Engine::Transform* target, ResourceItemAnimation::Callback onComplete,
                     NextStep next) const;
};

// The whirlpool: a spiral of `spiralTurns` x `pointsPerTurn` points closing in on its centre while
// the item shrinks to `endScale`, over `spendMoveTime` seconds.
struct WhirlpoolMotion {
  float spiralRadius = 2.0f;
  int spiralTurns = 5;
  int pointsPerTurn = 6;
  float spendMoveTime = 5.0f;
  float endScale = 0.1f;

  // turns x pointsPerTurn points closing in on the centre and descending to its height; the centre
  // itself is never reached.
  std::vector<Engine::Vector3> CalculateSpiralPath(const Engine::Vector3& center, const Engine::Vector3& startMovePoint,
                                                   float radius, int turns) const;
  // The path tween `makePath` builds (made linear) with the shrink beside it, then `onComplete`;
  // played at once.
  void PlaySpiral(Engine::Transform& mover, const std::function<Engine::Tweening::Tween()>& makePath,
                  ResourceItemAnimation::Callback onComplete) const;
};

}  // namespace Core::Income
