/*
 * Checks how a time span becomes text: the layout picks and computes the units, and a text format
 * with numbered places arranges them. The default text for a layout comes from
 * ValidateTimerFormat, and callers may pass their own text and unit codes instead.
 */
#include <gtest/gtest.h>

#include "game/Helpers/Timer/TimerFormater.h"

namespace {

using Core::TimerFormater;
using Engine::TimeSpan;
using F = TimerFormater::TimerFormat;

struct Case {
  F format;
  TimeSpan time;
  const char* expected;
};

TEST(TimerFormaterTest, EachLayoutWithItsDefaultTextFormat) {
  const TimeSpan h1m5s3 = TimeSpan::FromParts(0, 1, 5, 3);
  // Units above the largest one shown are either folded in or dropped: 1h 5m 3s gives "65m 3s" in
  // one layout but "05:03" in another, and 27 hours stay "27" without turning into a day. In
  // seconds alone, 1d 2h 3m 4s is 86400 + 7200 + 180 + 4 = 93784. The stray spaces in the
  // day-or-hour rows are expected, as the unit left out keeps its separator.
  const Case cases[] = {
      {F::Format_00_11_22, h1m5s3, "01:05:03"},
      {F::Format_00_11_22, TimeSpan::FromParts(0, 27, 0, 0), "27:00:00"},
      {F::Format_11_22, h1m5s3, "05:03"},
      {F::Format_0h_1m_2s, h1m5s3, "1h 5m 3s"},
      {F::Format_0h_1m, h1m5s3, "1h 5m"},
      {F::Format_1m_2s, h1m5s3, "65m 3s"},
      {F::Format_1_22, TimeSpan::FromParts(0, 0, 65, 3), "65:03"},
      {F::Format_1_2, TimeSpan::FromParts(0, 0, 65, 3), "65:3"},
      {F::Format_00h_11m, TimeSpan::FromParts(0, 5, 7, 0), "05h 07m"},
      {F::Format_33d_00h_or_00h_11m, TimeSpan::FromParts(2, 5, 0, 0), "02d 05h "},
      {F::Format_33d_00h_or_00h_11m, TimeSpan::FromParts(0, 5, 7, 0), " 05h 07m"},
      {F::Format_3d_0h_or_0h_1m_or_1m_2s, TimeSpan::FromParts(3, 5, 0, 0), "3d 5h"},
      {F::Format_3d_0h_or_0h_1m_or_1m_2s, TimeSpan::FromParts(0, 5, 7, 0), "5h 7m"},
      {F::Format_3d_0h_or_0h_1m_or_1m_2s, TimeSpan::FromParts(0, 0, 7, 3), "7m 3s"},
      {F::Format_3d_0h_or_0h_1m_or_11_22, TimeSpan::FromParts(0, 0, 7, 3), "07:03"},
      {F::Format_2s, TimeSpan::FromParts(1, 2, 3, 4), "93784s"},
      {F::None, h1m5s3, ""},
  };
  for (const Case& c : cases) {
    TimerFormater f(c.format, TimerFormater::ValidateTimerFormat(c.format));
    EXPECT_EQ(f.GetFormatedTimerText(c.time), c.expected) << static_cast<int>(c.format);
    EXPECT_EQ(f.timerTextFormat, TimerFormater::ValidateTimerFormat(c.format)) << "the format is left as it was";
  }
}

TEST(TimerFormaterTest, UnitCodesAndCustomTextFormat) {
  TimerFormater f(F::Format_0h_1m_2s, "[{0}|{1}|{2}]", "sec", "min", "hr", "day");
  EXPECT_EQ(f.GetFormatedTimerText(TimeSpan::FromParts(0, 2, 3, 4)), "[2hr|3min|4sec]");
  // The hours have no place in this text, so 2h 3m 4s loses them and prints "03:04", without the
  // unit codes given above.
  f.SetFormat(F::Format_00_11_22, "{1}:{2}");
  EXPECT_EQ(f.GetFormatedTimerText(TimeSpan::FromParts(0, 2, 3, 4)), "03:04");
}

TEST(TimerFormaterTest, DefaultsAndCodeFlagsOutsideTheTable) {
  // A value without a default text yields an empty string and does not fail, whether it is a bare
  // number or a named layout.
  EXPECT_EQ(TimerFormater::ValidateTimerFormat(static_cast<F>(14)), "");
  EXPECT_EQ(TimerFormater::ValidateTimerFormat(F::Format_33_00_or_00_11_or_11_22), "");
  EXPECT_FALSE(TimerFormater::HasTextCode(F::None));
  EXPECT_FALSE(TimerFormater::HasTextCode(F::Format_1_22));
  EXPECT_TRUE(TimerFormater::HasTextCode(F::Format_2s));
  EXPECT_FALSE(TimerFormater::HasTextCode(static_cast<F>(14)));
}

}  // namespace
