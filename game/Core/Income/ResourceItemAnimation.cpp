#include "game/Core/Income/ResourceItemAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Income {

namespace {

constexpr float kZeroLength = 0.00001f;

Engine::Vector3 DirectionOrZero(const Engine::Vector3& from, const Engine::Vector3& to) {
  const Engine::Vector3 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return length < kZeroLength ? Engine::Vector3(0.0f) : d / length;
}

Engine::Routine MoveRoutine(Engine::Ptr<Engine::Transform> mover, Engine::Ptr<Engine::Transform> target,
                            float moveTime, Engine::AnimationCurve curve, ResourceItemAnimation::Callback callback) {
  const Engine::Vector3 start = mover->position();
  float elapsed = 0.0f;
  while (elapsed < moveTime && mover && mover->gameObject()->activeInHierarchy()) {
    // A target unloaded with its scene ends the flight; nothing of it is read again.
    if (!target) break;
    mover->SetPosition(start + (target->position() + Engine::Vector3(0.0f, 1.0f, 0.0f) - start) * curve.Evaluate(elapsed / moveTime));
    co_await Engine::NextFrame{};
    elapsed += Engine::Time::deltaTime();
  }
  if (!mover) co_return;
  if (callback) callback();
}

}  // namespace

float ResourceItemAnimation::Draw(Engine::Vector2 minMax) { return Engine::Random::Range(minMax.x, minMax.y); }

Engine::RoutineHandle ResourceItemAnimation::MoveToTarget(Engine::Transform* mover, Engine::Transform* target,
                                                          float moveTime, const Engine::AnimationCurve& curve,
                                                          Callback callback) {
  if (!mover) return {};
  return ::Core::Infrastructure::CoroutineRunner::StartRoutine(
      MoveRoutine(Engine::Ptr<Engine::Transform>(mover), Engine::Ptr<Engine::Transform>(target), moveTime, curve,
                  std::move(callback)));
}

Engine::Tweening::Tween ResourceItemAnimation::RandomRotate(Engine::Transform& t, Engine::Vector2 minMaxDuration,
                                                            Engine::Tweening::Ease curve) {
  const Engine::Vector3 angles(Engine::Random::Range(0.0f, 360.0f), Engine::Random::Range(0.0f, 360.0f),
                               Engine::Random::Range(0.0f, 360.0f));
  return Engine::Tweening::DORotate(t, angles, Draw(minMaxDuration)).SetEase(curve);
}

Engine::Tweening::Tween ResourceItemAnimation::RandomScale(Engine::Transform& t, Engine::Vector2 minMaxScale,
                                                           Engine::Vector2 minMaxDuration, Engine::Tweening::Ease curve) {
  const float scale = Draw(minMaxScale);
  return Engine::Tweening::DOScale(t, scale, Draw(minMaxDuration)).SetEase(curve);
}

Engine::Vector3 ResourceItemAnimation::GetRandomPositionInRange(float minRange, float maxRange) {
  const Engine::Vector2 p = Engine::Random::insideUnitCircle();
  const float length = std::sqrt(p.x * p.x + p.y * p.y);
  const Engine::Vector3 direction = length < kZeroLength ? Engine::Vector3(0.0f) : Engine::Vector3(p.x / length, 0.0f, p.y / length);
  return direction * Engine::Random::Range(minRange, maxRange);
}

Engine::Tweening::Tween ResourceItemAnimation::RandomMove(Engine::Transform& t, const Engine::Vector3& position,
                                                          Engine::Vector2 minMaxRange, Engine::Vector2 minMaxDuration,
                                                          Engine::Tweening::Ease curve, float height, Callback callback) {
  const Engine::Vector3 here = t.position();
  const Engine::Vector3 direction = DirectionOrZero(position, here);
  const Engine::Vector3 base(here.x, height, here.z);
  const float distance = Draw(minMaxRange);
  const Engine::Vector3 destination = base + direction * distance + GetRandomPositionInRange(minMaxRange.x, minMaxRange.y);
  return Engine::Tweening::DOMove(t, destination, Draw(minMaxDuration)).SetEase(curve).OnComplete(std::move(callback));
}

Engine::Tweening::Tween ResourceItemAnimation::SpendRandomMove(Engine::Transform& t, const Engine::Vector3& position,
                                                               Engine::Vector2 minMaxRange,
                                                               Engine::Vector2 minMaxDuration,
                                                               Engine::Tweening::Ease curve, float height,
                                                               Callback callback) {
  const Engine::Vector3 here = t.position();
  const Engine::Vector3 direction = DirectionOrZero(here, position);
  const Engine::Vector3 base(here.x, height, here.z);
  const Engine::Vector3 destination = base + direction * 1.5f + GetRandomPositionInRange(minMaxRange.x, minMaxRange.y);
  return Engine::Tweening::DOMove(t, destination, Draw(minMaxDuration)).SetEase(curve).OnComplete(std::move(callback));
}

void ResourceItemAnimation::SpendJump(Engine::Transform& t, const Engine::Vector3& target, const SpendJumpSettings& s,
                                      Callback then) {
  RandomRotate(t, s.randomTime, s.rotateCurve);
  RandomScale(t, s.randomScale, s.randomTime, s.scaleCurve);
  SpendRandomMove(t, target, s.range, s.randomTime, s.jumpCurve, s.height, std::move(then));
}

std::vector<Engine::Vector3> ResourceItemAnimation::SpiralPath(const Engine::Vector3& center,
                                                               const Engine::Vector3& startMovePoint, float radius,
                                                               int turns, int pointsPerTurn) {
  std::vector<Engine::Vector3> points;
  const int count = turns * pointsPerTurn;
  if (count <= 0) return points;
  points.reserve(static_cast<size_t>(count));
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  for (int i = 0; i < count; ++i) {
    const float angle = (360.0f / static_cast<float>(pointsPerTurn)) * static_cast<float>(i) * kDegToRad;
    float t = static_cast<float>(i) / static_cast<float>(count);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float r = radius * (1.0f - t);
    points.emplace_back(center.x + std::cos(angle) * r, startMovePoint.y + (center.y - startMovePoint.y) * t,
                        center.z + std::sin(angle) * r);
  }
  return points;
}

}  // namespace Core::Income
