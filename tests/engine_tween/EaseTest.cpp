#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/tween/Ease.h"

namespace Engine::Tweening {
namespace {

struct EaseRow {
  Ease ease;
  std::array<float, 5> at;  // t = 0, .25, .5, .75, 1
};

// Reference values worked out independently (double precision) from the documented formulas,
// with the default overshoot 1.70158, elastic period 0.3 (0.45 in-out) and two flashes.
const std::vector<EaseRow> kTable = {
    {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InQuart, {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {Ease::OutQuart, {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {Ease::InOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::InQuint, {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {Ease::OutQuint, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.005524272f, -0.05288374f, -0.1223789f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.7008444f, 0.9783663f, 1.005524f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.02579667f, 0.5f, 1.001858f, 1.0f}},
    {Ease::InBack, {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
    {Ease::Flash, {0.0f, 0.1875f, 0.25f, 0.1875f, 1.0f}},
    {Ease::InFlash, {0.0f, 0.046875f, 0.125f, 0.140625f, 1.0f}},
    {Ease::OutFlash, {0.0f, 0.328125f, 0.375f, 0.234375f, 1.0f}},
    {Ease::InOutFlash, {0.0f, 0.09375f, 0.25f, 0.21875f, 1.0f}},
};

TEST(EaseTest, EveryEaseMatchesItsTableAtFixedPoints) {
  constexpr std::array<float, 5> kT = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  ASSERT_EQ(kTable.size(), static_cast<std::size_t>(Ease::InOutFlash));  // every ease but Unset
  for (const EaseRow& row : kTable) {
    for (std::size_t i = 0; i < kT.size(); ++i) {
      EXPECT_NEAR(EvaluateEase(row.ease, kT[i]), row.at[i], 2e-6f) << EaseName(row.ease) << " at t=" << kT[i];
    }
  }
}

TEST(EaseTest, UnsetIsTheDefaultOutQuadAndInputIsClamped) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.25f), 0.4375f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 1.5f), 1.0f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, -1.0f), 0.0f);
}

TEST(EaseTest, OvershootShapesBackAndCountsFlashes) {
  // OutBack with overshoot 2 at 0.5: u = -0.5, u^2 ((s + 1) u + s) + 1 = 0.25 * 0.5 + 1.
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, 0.5f, 2.0f), 1.125f);
  // Overshoot 0 turns Back into a plain cubic.
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f);
  // One flash: a single rising half-wave, i.e. the envelope itself.
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Flash, 0.5f, 1.0f), 0.25f);
  // Three flashes: five half-waves, at t = 0.3 the second (falling) half-wave is at its midpoint.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.3f, 3.0f), 0.3f * 0.5f, 1e-6f);
}

TEST(EaseTest, CurveEaseIsStretchedToTheLastKey) {
  // A curve whose keys span 0..2: half the duration samples the curve at time 1.
  AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  EaseFunction f = CurveEase(curve);
  EXPECT_FLOAT_EQ(f(0.5f, 1.0f), 2.0f);
  EXPECT_FLOAT_EQ(f(3.0f, 3.0f), 4.0f);
}

TEST(EaseTest, NamesRoundTrip) {
  Ease e = Ease::Linear;
  EXPECT_TRUE(TryParseEase("OutBack", e));
  EXPECT_EQ(e, Ease::OutBack);
  EXPECT_EQ(EaseName(Ease::InOutFlash), "InOutFlash");
  EXPECT_FALSE(TryParseEase("outback", e));
  EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);  // authored data stores the number
}

}  // namespace
}  // namespace Engine::Tweening
