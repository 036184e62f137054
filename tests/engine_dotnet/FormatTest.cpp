/*
 * Compares the composite Format call and the ToString overloads with exact expected text. Most
 * tests walk a table of value, format and result, and print the row when it fails. The
 * malformed-format test also listens to the log shim, because a bad format must both keep its text
 * and leave a warning.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/dotnet/Format.h"
#include "engine/dotnet/LogShim.h"

namespace {

using Engine::Format;
using Engine::Text::ToString;

// Counts messages above Info for as long as it lives. The listener captures this, so the
// destructor has to remove it. It sets nullptr rather than restoring an earlier listener, so two
// counters must not overlap.
struct LogCount {
  int warnings = 0;
  LogCount() {
    Engine::Detail::SetLogShimListener([this](Engine::Detail::ShimLevel l, std::string_view) {
      if (l != Engine::Detail::ShimLevel::Info) ++warnings;
    });
  }
  ~LogCount() { Engine::Detail::SetLogShimListener(nullptr); }
};

// A doubled brace prints one literal brace. The number after a comma is a width: 4 pads 12 on the
// left, -4 pads it on the right.
TEST(Format, CompositeItems) {
  EXPECT_EQ(Format("{0}:{1:00}", 2, 0), "2:00");
  EXPECT_EQ(Format("{0:00}:{1:00}", 62, 5), "62:05");
  EXPECT_EQ(Format("{0:D2}d {1:D2}h", 1, 0), "01d 00h");
  EXPECT_EQ(Format("{0} (U+{1:X4}) ", "A", 65), "A (U+0041) ");
  EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(Format("[{0,4}|{0,-4}]", 12), "[  12|12  ]");
  EXPECT_EQ(Format("{1}{0}", "a", "b"), "ba");
  EXPECT_EQ(Format("{0}", true), "True");
  EXPECT_EQ(Format("{0}", 0.1f), "0.1");
  EXPECT_EQ(Format("{0}", uint64_t{18446744073709551615u}), "18446744073709551615");
}

// The one argument is "x", so in the first row {0} is replaced while {1} has no value and stays as
// written.
TEST(Format, MalformedFormatsKeepTheTextAndLog) {
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"{0} and {1}", "x and {1}"},
      {"{0", "{0"},
      {"a}b", "a}b"},
      {"{x}", "{x}"},
      {"{0:", "{0:"},
  };
  for (const auto& c : cases) {
    // A new counter for each row keeps one row's warning from satisfying the next.
    LogCount log;
    EXPECT_EQ(Format(c.format, "x"), c.expected) << c.format;
    EXPECT_GE(log.warnings, 1) << c.format;
  }
}

TEST(Format, StandardNumberSpecifiers) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  } cases[] = {
      {1.5, "P0", "150 %"},
      {0.125, "P1", "12.5 %"},
      {2.25, "F1", "2.3"},   // half away from zero at the digit shown
      {2.35, "F1", "2.4"},   // after rounding to 15 significant digits
      {2.675, "F2", "2.68"},
      {-0.04, "F1", "0.0"},
      {1234567.891, "N0", "1,234,568"},
      {1234.5, "N", "1,234.50"},
      {99.95, "F0", "100"},
      {1234.5678, "E2", "1.23E+003"},
      {0.000123, "G", "0.000123"},
      {0.0000123, "G", "1.23E-05"},
      {123456.0, "G3", "1.23E+05"},
      {1.0, "F0", "1"},
      {0.1, "G17", "0.10000000000000001"},
      {1234.5, "0.00E+00", "1.23E+03"},
      {-0.5, "0,0", "-01"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// A comma after the last digit placeholder divides by 1000, so 1234567 becomes 1234.567 and prints
// as 1,235K. Semicolons separate the positive, negative and zero sections; the negative one
// supplies its own marks, so -3 prints as (3) without a minus.
TEST(Format, CustomNumberSpecifiers) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  } cases[] = {
      {5, "00", "05"},
      {123, "00", "123"},
      {0.4, "0", "0"},
      {0.5, "0", "1"},
      {1234567, "#,##0", "1,234,567"},
      {12, "#,##0", "12"},
      {0, "#,##0", "0"},
      {1.5, "0.##", "1.5"},
      {1.0, "0.##", "1"},
      {1.005, "0.00", "1.01"},
      {0.5, "#.##", ".5"},
      {0.256, "0%", "26%"},
      {1234567, "#,##0,K", "1,235K"},
      {-3, "0;(0)", "(3)"},
      {0, "0;(0);zero", "zero"},
      {-2.5, "0.0", "-2.5"},
      {7, "'#'0", "#7"},
      {7, "\\#0", "#7"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// The D count covers digits without the sign, so -5 with D3 has four characters. Hex shows the
// two's complement at the type's own width: eight digits for int32_t, sixteen for int64_t.
TEST(Format, IntegerSpecifiers) {
  EXPECT_EQ(ToString(int64_t{-5}, "D3"), "-005");
  EXPECT_EQ(ToString(int32_t{-1}, "X"), "FFFFFFFF");
  EXPECT_EQ(ToString(int64_t{-1}, "x"), "ffffffffffffffff");
  EXPECT_EQ(ToString(uint64_t{255}, "x4"), "00ff");
  EXPECT_EQ(ToString(int64_t{1234567}, "N0"), "1,234,567");
  EXPECT_EQ(ToString(int64_t{42}, "0000"), "0042");
  // INT64_MIN has no positive counterpart in int64_t, so it cannot be printed by negating it
  // first.
  EXPECT_EQ(ToString(int64_t{INT64_MIN}), "-9223372036854775808");
}

// Size alone does not decide the exponent form: as floats, 1e7 prints 1E+07 but the larger
// 16777216 prints in full.
TEST(Format, ShortestRoundTripText) {
  struct Case {
    double value;
    bool isFloat;
    const char* expected;
  } cases[] = {
      {0.1, false, "0.1"},
      {0.1 + 0.2, false, "0.30000000000000004"},
      {1e15, false, "1E+15"},
      {123456789012345.0, false, "123456789012345"},
      {1e-5, false, "1E-05"},
      {0.0001, false, "0.0001"},
      {-60, false, "-60"},
      {0.1, true, "0.1"},
      {16777216.0, true, "16777216"},
      {1e7, true, "1E+07"},
      {3.4028234663852886e38, true, "3.4028235E+38"},
      {1.0 / 3.0, true, "0.33333334"},
  };
  for (const auto& c : cases) {
    // The cast selects the float overload; as a double, 1.0 / 3.0 would print far more digits than
    // 0.33333334.
    const std::string text = c.isFloat ? ToString(static_cast<float>(c.value)) : ToString(c.value);
    EXPECT_EQ(text, c.expected) << c.value;
  }
  EXPECT_EQ(ToString(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(ToString(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(Format, DecimalKeepsItsScale) {
  Engine::Decimal d;
  ASSERT_TRUE(Engine::Decimal::TryParse("1.50", d));
  EXPECT_EQ(Format("{0}", d), "1.50");
  EXPECT_EQ(ToString(d, "F1"), "1.5");
  EXPECT_EQ(ToString(d, "0.000"), "1.500");
}

}  // namespace
