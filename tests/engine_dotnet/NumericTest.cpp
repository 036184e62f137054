/*
 * Checks rounding, float-to-integer truncation and text parsing in Engine::Numeric, mainly at the
 * edges of each type's range. Truncation has to saturate and parsing has to refuse or go to
 * infinity, depending on the target type. The parse tests reuse one output variable per type, so a
 * value is checked right after the call that set it.
 */
#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include <limits>

#include "engine/dotnet/Numeric.h"

namespace {

using namespace Engine::Numeric;

TEST(Numeric, RoundHalfToEven) {
  struct Case {
    double in, expected;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.6, 3}};
  for (const auto& c : cases) EXPECT_EQ(Round(c.in), c.expected) << c.in;
  EXPECT_EQ(Round(2.5, Engine::MidpointRounding::AwayFromZero), 3);
  // 1.125 and 1.375 are exact in binary, so both are true midpoints; the even last digit sends one
  // down and the other up.
  EXPECT_DOUBLE_EQ(Round(1.125, 2), 1.12);
  EXPECT_DOUBLE_EQ(Round(1.375, 2), 1.38);
  EXPECT_EQ(RoundToInt(4.5f), 4);
}

// A plain C++ cast of NaN or an out-of-range value to an integer is undefined, so these inputs
// need fixed answers: NaN gives 0, the rest the nearest limit.
TEST(Numeric, TruncationNeverUndefined) {
  EXPECT_EQ(TruncateToInt32(-2.9), -2);
  EXPECT_EQ(TruncateToInt32(2.9), 2);
  EXPECT_EQ(TruncateToInt32(std::nan("")), 0);
  EXPECT_EQ(TruncateToInt32(1e20), INT32_MAX);
  EXPECT_EQ(TruncateToUInt64(-1.0), 0u);
  EXPECT_EQ(TruncateToUInt64(1e30), UINT64_MAX);
  EXPECT_EQ(TruncateToInt64(9.2e18), 9'200'000'000'000'000'000);
}

TEST(Numeric, InvariantParsing) {
  uint64_t u = 0;
  EXPECT_TRUE(TryParseUInt64(" 18446744073709551615\r", u));
  EXPECT_EQ(u, UINT64_MAX);
  EXPECT_FALSE(TryParseUInt64("18446744073709551616", u));
  // With false as the third argument, the trailing carriage return accepted above is refused.
  EXPECT_FALSE(TryParseUInt64("12\r", u, false));
  EXPECT_FALSE(TryParseUInt64("-1", u));
  int32_t i = 0;
  EXPECT_TRUE(TryParseInt32("-2147483648", i));
  EXPECT_EQ(i, INT32_MIN);
  EXPECT_FALSE(TryParseInt32("2147483648", i));
  EXPECT_FALSE(TryParseInt32("1.0", i));
  EXPECT_FALSE(TryParseInt32("", i));
  float f = 0;
  EXPECT_TRUE(TryParseFloat("0.8", f));
  EXPECT_EQ(f, 0.8f);
  EXPECT_FALSE(TryParseFloat("0,8x", f));
  double d = 0;
  EXPECT_TRUE(TryParseDouble("1,000.5", d));
  EXPECT_EQ(d, 1000.5);
  EXPECT_TRUE(TryParseDouble("1e400", d));
  EXPECT_TRUE(std::isinf(d));
  // Out of range without an exponent: overflow is infinite, underflow zero.
  const std::string huge = "1" + std::string(400, '0');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  const struct {
    std::string text;
    double expected;
  } ranges[] = {{huge, INFINITY}, {"-" + huge, -INFINITY}, {huge + ".5", INFINITY}, {tiny, 0.0}, {"-" + tiny, -0.0},
                {"0.001e-400", 0.0}, {"0.0001e313", INFINITY}, {"1" + std::string(40, '0'), 1e40}};
  // 0.0001e313 is 1e309, above the largest double, although its digits look small. The sign is
  // compared separately because -0.0 == 0.0 would hide a lost minus.
  for (const auto& c : ranges) {
    ASSERT_TRUE(TryParseDouble(c.text, d)) << c.text;
    EXPECT_EQ(d, c.expected) << c.text;
    EXPECT_EQ(std::signbit(d), std::signbit(c.expected)) << c.text;
  }
  // 1e50 fits a double but not a float, so it must become infinite here.
  EXPECT_TRUE(TryParseFloat("1" + std::string(50, '0'), f));
  EXPECT_TRUE(std::isinf(f));
  bool b = false;
  EXPECT_TRUE(TryParseBool(" TRUE ", b));
  EXPECT_TRUE(b);
  EXPECT_FALSE(TryParseBool("yes", b));
}

}  // namespace
