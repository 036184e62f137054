#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace Engine {
namespace {

TEST(AnimationCurveTest, HermiteSegments) {
  AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  AnimationCurve easeInOut = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // Tangent 2 at both ends of a unit segment from 0 to 1: h = s + (s^3 - 2s^2 + s) + (s^3 - s^2).
  AnimationCurve steep{Keyframe(0.0f, 0.0f, 2.0f, 2.0f), Keyframe(1.0f, 1.0f, 2.0f, 2.0f)};
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(steep.Evaluate(0.25f), 0.25f + (0.015625f - 0.125f + 0.25f) + (0.015625f - 0.0625f));
  EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
  EXPECT_EQ(AnimationCurve({Keyframe(1.0f, 7.0f)}).Evaluate(-3.0f), 7.0f);
}

TEST(AnimationCurveTest, WeightsAndSteps) {
  // Default weights give the plain Hermite curve; zero weights make any tangents a straight line.
  AnimationCurve plain{Keyframe(0.0f, 0.0f, 3.0f, 3.0f), Keyframe(1.0f, 1.0f, -1.0f, -1.0f)};
  AnimationCurve thirds{Keyframe(0.0f, 0.0f, 3.0f, 3.0f, 1.0f / 3.0f, 1.0f / 3.0f),
                        Keyframe(1.0f, 1.0f, -1.0f, -1.0f, 1.0f / 3.0f, 1.0f / 3.0f)};
  AnimationCurve zero{Keyframe(0.0f, 0.0f, 3.0f, 3.0f, 0.0f, 0.0f), Keyframe(1.0f, 1.0f, -1.0f, -1.0f, 0.0f, 0.0f)};
  for (float t : {0.1f, 0.3f, 0.5f, 0.9f}) {
    EXPECT_NEAR(thirds.Evaluate(t), plain.Evaluate(t), 1e-5f) << t;
    EXPECT_NEAR(zero.Evaluate(t), t, 1e-5f) << t;
  }
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve stepped{Keyframe(0.0f, 2.0f, 0.0f, inf), Keyframe(1.0f, 5.0f)};
  EXPECT_EQ(stepped.Evaluate(0.99f), 2.0f);
  EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, WrapModesAndExtrapolation) {
  AnimationCurve c = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(-0.5f), 0.0f);
  EXPECT_FLOAT_EQ(c.EvaluateExtrapolated(1.5f), 1.5f);
  EXPECT_FLOAT_EQ(c.EvaluateExtrapolated(-0.5f), -0.5f);
  c.postWrapMode = WrapMode::Loop;
  c.preWrapMode = WrapMode::PingPong;
  EXPECT_FLOAT_EQ(c.Evaluate(1.25f), 0.25f);
  EXPECT_FLOAT_EQ(c.Evaluate(-0.25f), 0.25f);
  EXPECT_FLOAT_EQ(c.Evaluate(-1.25f), 0.75f);
}

TEST(AnimationCurveTest, BuildingSkipsKeysAtTakenTimes) {
  // A pile of four cells with items of height 0.5 and 0.8 in the first two: keys at 1/N steps on
  // top of a constant 1, flat tangents, both sides weighted with default weights.
  AnimationCurve c = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  const float heights[] = {0.5f, 0.8f, 1.0f, 1.0f};
  float t = 0.0f;
  int added = 0;
  for (float h : heights) {
    t += 1.0f / 4.0f;
    Keyframe k(t, h, 0.0f, 0.0f, Keyframe::kDefaultWeight, Keyframe::kDefaultWeight);
    if (c.AddKey(k) >= 0) ++added;
  }
  EXPECT_EQ(added, 3);  // the sum reached exactly 1, where the constant's key stays
  EXPECT_EQ(c.length(), 5);
  float rest = 0.0f, expected[] = {0.5f, 1.3f, 2.3f};
  for (int i = 1; i < 4; ++i) {
    rest += c.Evaluate(static_cast<float>(i) / 4.0f);
    EXPECT_NEAR(rest, expected[i - 1], 1e-6f) << i;
  }
  EXPECT_EQ(c.AddKey(0.0f, 9.0f), -1);
  EXPECT_EQ(c.MoveKey(1, Keyframe(0.6f, 2.0f)), 2);  // moves after the key at 0.5
}

TEST(GradientTest, BlendAndFixed) {
  Gradient g({{Color::black(), 0.0f}, {Color::white(), 0.5f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  Color mid = g.Evaluate(0.25f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.75f);
  EXPECT_EQ(g.Evaluate(0.9f).r, 1.0f);
  EXPECT_EQ(g.Evaluate(-1.0f), Color(0.0f, 0.0f, 0.0f, 1.0f));
  g.mode = GradientMode::Fixed;
  EXPECT_EQ(g.Evaluate(0.25f).r, 1.0f);
  EXPECT_EQ(g.Evaluate(0.0f).r, 0.0f);
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

}  // namespace
}  // namespace Engine
