/*
 * Computes punch, shake and jump motion from plain numbers, touching no scene object. A shake
 * takes two steps: ShakePoints draws its corner points from the caller's generator, then
 * SampleShake reads them at a given t without drawing again, so sampling can be repeated in any
 * order. Punch and jump need no such preparation.
 */
#include "engine/tween/Motion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"

namespace Engine::Tweening::Motion {

int PunchHalfWaves(float duration, int vibrato) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

float PunchFactor(float t, int halfWaves, float elasticity) {
  // Easing can push t outside 0..1; the offset is then 0 instead of a growing or reversed swing.
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  float phase = t * static_cast<float>(halfWaves);
  float wave = std::sin(Mathf::PI * phase);
  // With 10 half-waves, elasticity 0.5 and t = 0.15, the phase is 1.5: an odd half-wave, giving
  // 0.85 * -1 * 0.5 = -0.425.
  bool back = static_cast<int>(std::floor(phase)) % 2 != 0;
  return (1.0f - t) * wave * (back ? Mathf::Clamp01(elasticity) : 1.0f);
}

Vector3 Punch(const Vector3& strength, float t, float duration, int vibrato, float elasticity) {
  return strength * PunchFactor(t, PunchHalfWaves(duration, vibrato), elasticity);
}

std::uint64_t ShakeRandom::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly, so the largest result stays below 1.
float ShakeRandom::Value01() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }

int ShakeLegs(float duration, int vibrato) { return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration)); }

namespace {

Vector3 RandomDirection(bool planar, ShakeRandom& random) {
  if (planar) {
    float a = random.Range(0.0f, 2.0f * Mathf::PI);
    return {std::cos(a), std::sin(a), 0.0f};
  }
  float z = random.Range(-1.0f, 1.0f);
  float a = random.Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// The opposite of `previous`, turned by up to `randomness` degrees.
Vector3 NextDirection(const Vector3& previous, float randomness, bool planar, ShakeRandom& random) {
  Vector3 back = -previous;
  // The order of draws is part of the replay: moving this below the axis draw changes the shake a
  // seed gives.
  float angle = random.Range(-randomness, randomness);
  Vector3 axis;
  if (planar) {
    axis = Vec3::forward;
  } else {
    // An axis at right angles to `back` makes the turn equal the full angle. If the random
    // direction is nearly parallel to `back`, a fixed one that is not parallel replaces it.
    axis = Cross(back, RandomDirection(false, random));
    if (SqrMagnitude(axis) < 1e-8f) axis = Cross(back, std::fabs(back.y) < 0.9f ? Vec3::up : Vec3::right);
  }
  return Normalized(AngleAxis(angle, axis) * back);
}

}  // namespace

std::vector<Vector3> ShakePoints(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut,
                                 bool planar, ShakeRandom& random) {
  int legs = ShakeLegs(duration, vibrato);
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  // Filled with zeros; the loop skips the first and last points, so the shake starts and ends at
  // rest.
  std::vector<Vector3> points(static_cast<std::size_t>(legs) + 1, Vec3::zero);
  Vector3 direction = RandomDirection(planar, random);
  for (int i = 1; i < legs; ++i) {
    if (i > 1) direction = NextDirection(direction, randomness, planar, random);
    float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(legs) : 1.0f;
    points[static_cast<std::size_t>(i)] = direction * strength * fade;
  }
  return points;
}

Vector3 SampleShake(const std::vector<Vector3>& points, float t) {
  if (points.size() < 2) return Vec3::zero;
  int legs = static_cast<int>(points.size()) - 1;
  float phase = Mathf::Clamp01(t) * static_cast<float>(legs);
  // Keeps i + 1 inside the list at t = 1. With 4 legs, t = 0.625 lies halfway between points 2 and
  // 3.
  int i = std::min(static_cast<int>(std::floor(phase)), legs - 1);
  float f = phase - static_cast<float>(i);
  return LerpUnclamped(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i) + 1], f);
}

float JumpLift(float e, float power, int numJumps) {
  int n = std::max(1, numJumps);
  float x = e * static_cast<float>(n);
  // No lift at or beyond either end, even when easing overshoots. With two jumps, e = 0.25 is the
  // top of the first hop.
  if (x <= 0.0f || x >= static_cast<float>(n)) return 0.0f;
  float f = x - std::floor(x);
  return power * 4.0f * f * (1.0f - f);
}

Vector3 Jump(const Vector3& start, const Vector3& end, float e, float power, int numJumps) {
  Vector3 base = LerpUnclamped(start, end, e);
  base.y += JumpLift(e, power, numJumps);
  return base;
}

}  // namespace Engine::Tweening::Motion
