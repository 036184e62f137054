/*
 * Tests the maths of punch, shake and jump motions directly, with no tween or manager involved.
 * Punch and Jump give an offset or position for one moment, while a shake is first laid out as a
 * list of points by ShakePoints and then read by SampleShake. The shake's randomness comes from a
 * seeded generator passed in by the caller, so its results can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Motion.h"

namespace Engine::Tweening::Motion {
namespace {

TEST(PunchTest, ShrinkingSineWithElasticBackSwing) {
  // duration 1, vibrato 4: four half-waves. Peaks at the middle of each half-wave.
  const Vector3 strength(2.0f, 0.0f, -1.0f);
  struct Row {
    float t, elasticity, factor;
  };
  // At the middle of a half-wave the factor is the envelope 1 - t, and at its edges it is 0.
  // Backward swings are also multiplied by elasticity: at t = 0.375 with elasticity 0.5 that gives
  // -0.625 * 0.5 = -0.3125.
  const Row rows[] = {
      {0.0f, 1.0f, 0.0f},       {0.125f, 1.0f, 0.875f},   {0.25f, 1.0f, 0.0f},     {0.375f, 1.0f, -0.625f},
      {0.375f, 0.5f, -0.3125f}, {0.375f, 0.0f, 0.0f},     {0.625f, 1.0f, 0.375f},  {1.0f, 1.0f, 0.0f},
  };
  for (const Row& r : rows) {
    Vector3 p = Punch(strength, r.t, 1.0f, 4, r.elasticity);
    EXPECT_NEAR(p.x, 2.0f * r.factor, 1e-5f) << "t=" << r.t << " elasticity=" << r.elasticity;
    EXPECT_NEAR(p.z, -r.factor, 1e-5f);
    EXPECT_EQ(p.y, 0.0f);
  }
}

TEST(PunchTest, HalfWavesFollowVibratoPerSecondWithAFloorOfTwo) {
  EXPECT_EQ(PunchHalfWaves(0.5f, 10), 5);
  EXPECT_EQ(PunchHalfWaves(0.5f, 3), 2);  // 1.5 is cut to 1, raised to 2
  EXPECT_EQ(PunchHalfWaves(1.0f, 0), 2);
}

TEST(ShakeTest, PointsStartAndEndAtRestAndFadeOut) {
  ShakeRandom random(42);
  const Vector3 strength(3.0f, 3.0f, 3.0f);
  auto points = ShakePoints(strength, 1.0f, 4, 90.0f, true, false, random);
  ASSERT_EQ(points.size(), 5u);  // four legs
  EXPECT_EQ(points.front(), Vec3::zero);
  EXPECT_EQ(points.back(), Vec3::zero);
  for (int i = 1; i < 4; ++i) {
    // The strength fades linearly over the four legs, so points 1 to 3 lie 2.25, 1.5 and 0.75 from
    // rest.
    float expected = 3.0f * (1.0f - static_cast<float>(i) / 4.0f);
    EXPECT_NEAR(Magnitude(points[static_cast<std::size_t>(i)]), expected, 1e-4f) << i;
  }
  // Straight legs: halfway along the first leg is half the first point.
  Vector3 mid = SampleShake(points, 0.125f);
  EXPECT_NEAR(Distance(mid, points[1] * 0.5f), 0.0f, 1e-5f);
  EXPECT_EQ(SampleShake(points, 1.0f), Vec3::zero);
}

TEST(ShakeTest, EachDirectionTurnsBackWithinTheRandomness) {
  ShakeRandom random(7);
  auto points = ShakePoints(Vector3(1.0f), 2.0f, 10, 30.0f, false, false, random);
  // 2 s at 10 per second makes 20 legs and so 21 points.
  ASSERT_EQ(points.size(), 21u);
  // Starts at 2 because point 0 is at rest and gives point 1 no direction to turn back from. The
  // last point is left out as it is at rest again.
  for (std::size_t i = 2; i + 1 < points.size(); ++i) {
    EXPECT_NEAR(Magnitude(points[i]), 1.0f, 1e-4f);
    EXPECT_LE(Angle(points[i], -points[i - 1]), 30.0f + 1e-2f) << i;
  }
}

TEST(ShakeTest, PlanarStaysInThePlaneAndSeedsReplay) {
  // Two generators with the same seed, because a second call on one generator would continue its
  // sequence and give other points.
  ShakeRandom a(99), b(99);
  auto pa = ShakePoints(Vector3(5.0f, 5.0f, 5.0f), 1.0f, 6, 90.0f, true, true, a);
  auto pb = ShakePoints(Vector3(5.0f, 5.0f, 5.0f), 1.0f, 6, 90.0f, true, true, b);
  ASSERT_EQ(pa.size(), pb.size());
  for (std::size_t i = 0; i < pa.size(); ++i) {
    EXPECT_EQ(pa[i], pb[i]);
    // The strength has 5 on z, yet a planar shake must leave z at exactly 0.
    EXPECT_EQ(pa[i].z, 0.0f);
  }
}

TEST(JumpTest, ParabolicHopsOverTheStraightMove) {
  const Vector3 start(0.0f, 1.0f, 0.0f), end(4.0f, 3.0f, 0.0f);
  struct Row {
    float e;
    int jumps;
    Vector3 expected;
  };
  const Row rows[] = {
      {0.0f, 1, {0.0f, 1.0f, 0.0f}},
      {0.25f, 1, {1.0f, 1.5f + 1.5f, 0.0f}},  // base y 1.5, lift 2 * 4 * .25 * .75
      {0.5f, 1, {2.0f, 2.0f + 2.0f, 0.0f}},
      {0.5f, 2, {2.0f, 2.0f, 0.0f}},          // between the two hops
      {0.25f, 2, {1.0f, 1.5f + 2.0f, 0.0f}},  // top of the first hop
      {1.0f, 2, {4.0f, 3.0f, 0.0f}},
  };
  for (const Row& r : rows) {
    Vector3 p = Jump(start, end, r.e, 2.0f, r.jumps);
    EXPECT_NEAR(Distance(p, r.expected), 0.0f, 1e-5f) << "e=" << r.e << " jumps=" << r.jumps;
  }
  EXPECT_FLOAT_EQ(JumpLift(0.5f, 2.0f, 0), 2.0f);  // fewer than one jump counts as one
}

}  // namespace
}  // namespace Engine::Tweening::Motion
