/*
 * Checks Engine::Decimal mostly through its printed text, so an expectation covers the stored
 * scale as well as the value. Operands come from a parsing helper that fails the running test when
 * a text is refused. The cases run from plain arithmetic through conversion and rounding to input
 * that overflows, divides by zero or has more digits than the scale holds. The last test chains
 * division, multiplication, addition and truncation on amounts near the top of uint64_t.
 */
#include <gtest/gtest.h>

#include "engine/dotnet/Decimal.h"

namespace {

using Engine::Decimal;

// EXPECT_TRUE does not stop the test, so after a refused text the caller goes on with whatever
// TryParse left in d.
Decimal D(const char* text) {
  Decimal d;
  EXPECT_TRUE(Decimal::TryParse(text, d)) << text;
  return d;
}

// Trailing zeros count: 1.50 + 1 must print 2.50, not 2.5. The last two rows are midpoints at the
// 28th place and go to the even digit: half of 1 becomes 0, and half of 3, which is 1.5, becomes
// 2.
TEST(Decimal, ArithmeticTable) {
  struct Case {
    const char* a;
    char op;
    const char* b;
    const char* expected;
  } cases[] = {
      {"0.1", '+', "0.2", "0.3"},
      {"1.50", '+', "1", "2.50"},
      {"1", '-', "1.001", "-0.001"},
      {"1.5", '*', "1.5", "2.25"},
      {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"10", '/', "4", "2.5"},
      {"1.00", '/', "1", "1.00"},
      {"79228162514264337593543950335", '-', "1", "79228162514264337593543950334"},
      {"7.5", '%', "2", "1.5"},
      {"0.0000000000000000000000000001", '*', "0.5", "0.0000000000000000000000000000"},
      {"0.0000000000000000000000000003", '*', "0.5", "0.0000000000000000000000000002"},
  };
  for (const auto& c : cases) {
    const Decimal a = D(c.a), b = D(c.b);
    Decimal r;
    // The remainder is the default branch, so a row with a new operator needs its own case or it
    // is computed as %.
    switch (c.op) {
      case '+': r = a + b; break;
      case '-': r = a - b; break;
      case '*': r = a * b; break;
      case '/': r = a / b; break;
      default: r = a % b; break;
    }
    EXPECT_EQ(r.ToString(), c.expected) << c.a << c.op << c.b;
  }
}

TEST(Decimal, ConversionsFromBinaryFloatingPoint) {
  EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromDouble(0.1 + 0.2).ToString(), "0.3");            // 15 significant digits
  EXPECT_EQ(Decimal::FromDouble(123456789.123456789).ToString(), "123456789.123457");
  EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromFloat(1.0f / 3.0f).ToString(), "0.3333333");     // 7 significant digits
  EXPECT_EQ(Decimal::FromDouble(1e20).ToString(), "100000000000000000000");
  EXPECT_EQ(Decimal::FromDouble(-2.5).ToString(), "-2.5");
  EXPECT_DOUBLE_EQ(D("0.3").ToDouble(), 0.3);
}

// 1.125 lies exactly between 1.12 and 1.13. Round picks the even last digit, RoundAwayFromZero the
// larger magnitude.
TEST(Decimal, RoundingAndTruncation) {
  EXPECT_EQ(Decimal::Round(D("2.5")).ToString(), "2");
  EXPECT_EQ(Decimal::Round(D("3.5")).ToString(), "4");
  EXPECT_EQ(Decimal::Round(D("-2.5")).ToString(), "-2");
  EXPECT_EQ(Decimal::Round(D("1.125"), 2).ToString(), "1.12");
  EXPECT_EQ(Decimal::RoundAwayFromZero(D("1.125"), 2).ToString(), "1.13");
  EXPECT_EQ(Decimal::Truncate(D("-7.9")).ToString(), "-7");
  EXPECT_EQ(Decimal::Floor(D("-7.1")).ToString(), "-8");
  EXPECT_EQ(Decimal::Ceiling(D("7.1")).ToString(), "8");
  // The fraction must be dropped, not rounded: rounding .9 up would leave the range of uint64_t.
  EXPECT_EQ(D("18446744073709551615.9").ToUInt64(), UINT64_MAX);
  EXPECT_EQ(D("-3.99").ToInt64(), -3);
}

// Operators answer a failure with a value: division by zero gives zero, a sum past the maximum
// stays at the maximum. Only the Try forms report it.
TEST(Decimal, FailuresDoNotThrow) {
  EXPECT_TRUE((D("1") / Decimal()).IsZero());
  Decimal out;
  EXPECT_FALSE(Decimal::TryDivide(D("1"), Decimal(), out));
  EXPECT_EQ(Decimal::MaxValue() + Decimal(1), Decimal::MaxValue());
  EXPECT_EQ(D("-1").ToUInt64(), 0u);
  EXPECT_FALSE(Decimal::TryParse("1e5", out));
  EXPECT_FALSE(Decimal::TryParse("99999999999999999999999999999999", out));
  EXPECT_TRUE(D("1.0") == D("1"));
  EXPECT_TRUE(D("-0.5") < D("0.25"));
}

// Digits far past the point keep the decimal's full scale and the right value, never a wrapped one.
TEST(Decimal, ManyDigitsAfterThePointParseToTheFullScale) {
  const std::string zeros(100, '0');
  Decimal tiny = D(("0." + zeros + "5").c_str());
  EXPECT_TRUE(tiny.IsZero());
  EXPECT_EQ(tiny.Scale(), 28);
  Decimal third = D(("0.3333333333333333333333333333" + std::string(80, '3')).c_str());
  EXPECT_EQ(third.ToString(), "0.3333333333333333333333333333");
  EXPECT_EQ(D(("1." + zeros + "1").c_str()).ToString(), "1.0000000000000000000000000000");
  // The 5 stands at the 29th place, where an exact half would round to the even 0. The final 1
  // lifts it just above half, so digits far beyond the scale still decide the result.
  EXPECT_EQ(D(("0.00000000000000000000000000005" + std::string(90, '0') + "1").c_str()).ToString(),
            "0.0000000000000000000000000001");
}

// The remap of unsigned amounts: newMin + (v - oldMin) / (oldMax - oldMin) * (newMax - newMin).
TEST(Decimal, RemapOfLargeUnsignedAmounts) {
  const uint64_t v = 15'000'000'000'000'000'000u, oldMin = 0, oldMax = UINT64_MAX;
  const Decimal t = Decimal(v - oldMin) / Decimal(oldMax - oldMin);
  // t is about 0.81315, so the sum is about 100 + 731.84 = 831.84, and the conversion cuts it to
  // 831.
  const uint64_t r = (Decimal(uint64_t{100}) + t * Decimal(uint64_t{900})).ToUInt64();
  EXPECT_EQ(r, 831u);
}

}  // namespace
