#pragma once
// The motion formulas of punch, shake and jump tweens, as pure functions of the (eased) normalised
// time t in 0..1. Tweens add the offsets to the start value read when they start.
//
// Punch: N = max(2, trunc(vibrato * duration)) half-waves of a sine, shrinking linearly to 0:
//   offset(t) = strength * (1 - t) * sin(pi * N * t) * k, where k = 1 on even half-waves (towards
//   the punch) and k = elasticity (clamped to 0..1) on odd ones (the swing back past the start).
// Shake: N = max(2, trunc(vibrato * duration)) legs of equal time between N + 1 points; the first
//   and last points are 0, point i (1..N-1) lies in a random direction (the first anywhere, each
//   later one within `randomness` degrees of the opposite of the one before) scaled per axis by
//   strength and, when fading out, by (1 - i / N); the offset runs in a straight line between points.
// Jump: progress e; the base moves from start to end along e; on top, `numJumps` (at least 1)
//   parabolic hops of height `power`: with f = frac(e * numJumps), lift = power * 4 * f * (1 - f).
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine::Tweening::Motion {

int PunchHalfWaves(float duration, int vibrato);
float PunchFactor(float t, int halfWaves, float elasticity);
Vector3 Punch(const Vector3& strength, float t, float duration, int vibrato, float elasticity);

// Small deterministic generator (splitmix64) so shakes replay bit for bit from a seed.
class ShakeRandom {
 public:
  explicit ShakeRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  float Value01();                        // [0, 1)
  float Range(float lo, float hi) { return lo + (hi - lo) * Value01(); }

 private:
  std::uint64_t state_;
};

int ShakeLegs(float duration, int vibrato);
// The N + 1 points of a shake. With `planar` the directions stay in the XY plane (2D targets).
std::vector<Vector3> ShakePoints(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut,
                                 bool planar, ShakeRandom& random);
Vector3 SampleShake(const std::vector<Vector3>& points, float t);

float JumpLift(float e, float power, int numJumps);
Vector3 Jump(const Vector3& start, const Vector3& end, float e, float power, int numJumps);

}  // namespace Engine::Tweening::Motion
