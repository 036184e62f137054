/*
 * Pins the tick arithmetic, calendar parts, parsing and text forms of DateTime and TimeSpan. Both
 * count ticks of 100 ns, DateTime from the start of year 1 and TimeSpan with a sign. Arithmetic
 * that leaves the range stops at the smallest or largest value, while parsing such a value fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/dotnet/DateTime.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;

TEST(DateTime, UnixSecondsMapToTicks) {
  // This constant is the number of ticks from the start of year 1 to the Unix epoch; one second is
  // 10'000'000 ticks.
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).Ticks(), 1'700'000'000LL * 10'000'000 + 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(638'000'000'000'000'001).ToUnixSeconds(), (638'000'000'000'000'001 - 621'355'968'000'000'000) / 10'000'000);
  // Before the epoch the seconds round down.
  EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1).ToUnixSeconds(), -1);
}

TEST(DateTime, CalendarComponents) {
  const DateTime d(2024, 2, 29, 13, 45, 30, 250);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 30);
  EXPECT_EQ(d.Millisecond(), 250);
  EXPECT_EQ(d.DayOfWeek(), Engine::DayOfWeek::Thursday);
  // 31 days of January plus 29 make 60.
  EXPECT_EQ(d.DayOfYear(), 60);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), Engine::DayOfWeek::Monday);
  // February has no 31st, so the day is cut back to the month's last, which is 29 in the leap year
  // 2024.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 12, 31, 23, 0, 0).AddHours(1), DateTime(2024, 1, 1));
}

TEST(DateTime, LargestDateAndSaturation) {
  const DateTime max = DateTime::MaxValue();
  // This is the last tick of year 9999; one more would begin year 10000, so the calendar parts
  // must come out right at the very edge.
  EXPECT_EQ(max.Ticks(), 3'155'378'975'999'999'999);
  EXPECT_EQ(max.Year(), 9999);
  EXPECT_EQ(max.Month(), 12);
  EXPECT_EQ(max.Day(), 31);
  EXPECT_EQ(max.ToIsoString(), "9999-12-31T23:59:59.9999999Z");
  EXPECT_EQ(max.AddDays(1), max);
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  // The tick constructor clamps too, so a negative count cannot produce a date before year 1.
  EXPECT_EQ(DateTime(-5), DateTime::MinValue());
}

TEST(DateTime, IsoRoundTrip) {
  const DateTime d(2025, 7, 4, 8, 9, 10, 123);
  const std::string text = d.ToIsoString();
  // The fraction has seven digits because a tick is a ten-millionth of a second: 123 ms becomes
  // 1230000.
  EXPECT_EQ(text, "2025-07-04T08:09:10.1230000Z");
  DateTime back;
  ASSERT_TRUE(DateTime::TryParseIso(text, back));
  EXPECT_EQ(back, d);
  // The offset is taken off to reach UTC: 10:09:10 at +02:00 is 08:09:10.
  ASSERT_TRUE(DateTime::TryParseIso("2025-07-04T10:09:10+02:00", back));
  EXPECT_EQ(back, DateTime(2025, 7, 4, 8, 9, 10));
  // The shape is right but the day does not exist; it is rejected and not rolled over into March.
  EXPECT_FALSE(DateTime::TryParseIso("2025-02-30T00:00:00Z", back));
  EXPECT_FALSE(DateTime::TryParseIso("garbage", back));
  // The default text puts the month first, so 07/04 is the fourth of July.
  EXPECT_EQ(d.ToString(), "07/04/2025 08:09:10");
  EXPECT_EQ(d.ToString("dd.MM.yy HH:mm"), "04.07.25 08:09");
}

TEST(TimeSpan, ComponentsAndTotals) {
  const TimeSpan t = TimeSpan::FromSeconds(3725);
  EXPECT_EQ(t.Hours(), 1);
  EXPECT_EQ(t.Minutes(), 2);
  EXPECT_EQ(t.Seconds(), 5);
  EXPECT_DOUBLE_EQ(t.TotalMinutes(), 3725.0 / 60.0);
  // 90061 s is one day, one hour, one minute and one second. Each part of a negative span carries
  // the sign, so the parts still add up to the whole.
  const TimeSpan neg = TimeSpan::FromSeconds(-90061);
  EXPECT_EQ(neg.Days(), -1);
  EXPECT_EQ(neg.Hours(), -1);
  EXPECT_EQ(neg.Minutes(), -1);
  EXPECT_EQ(neg.Seconds(), -1);
  // The input is rounded to the nearest millisecond: 0.4 ms becomes 0, and 0.5 ms becomes 1 ms, or
  // 10'000 ticks.
  EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);          // whole milliseconds
  EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), 10'000);
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
}

TEST(TimeSpan, Text) {
  EXPECT_EQ(TimeSpan::FromParts(1, 2, 3, 4).ToString(), "1.02:03:04");
  EXPECT_EQ(TimeSpan::FromSeconds(-65).ToString(), "-00:01:05");
  EXPECT_EQ(TimeSpan(15'000'000).ToString(), "00:00:01.5000000");
  // A single letter prints without padding and a double one pads to two digits. The backslash
  // makes the colon literal, and the 5 seconds are left out because the format does not ask for
  // them.
  EXPECT_EQ(TimeSpan::FromParts(2, 3, 4, 5).ToString("d\\:h\\:m"), "2:3:4");
  EXPECT_EQ(TimeSpan::FromParts(0, 3, 4, 5).ToString("hh\\:mm\\:ss"), "03:04:05");
  TimeSpan parsed;
  ASSERT_TRUE(TimeSpan::TryParseExact("1:2:30", "d\\:h\\:m", parsed));
  EXPECT_EQ(parsed, TimeSpan::FromParts(1, 2, 30, 0));
  // Hours must stay below 24 when the format has days, so 24 is refused and not carried into a
  // second day.
  EXPECT_FALSE(TimeSpan::TryParseExact("1:24:00", "d\\:h\\:m", parsed));
  EXPECT_FALSE(TimeSpan::TryParseExact("1:2", "d\\:h\\:m", parsed));
  ASSERT_TRUE(TimeSpan::TryParse("1.02:03:04", parsed));
  EXPECT_EQ(parsed, TimeSpan::FromParts(1, 2, 3, 4));
}

// Durations beyond the tick range fail to parse instead of wrapping.
TEST(TimeSpan, ParsingOutOfRangeFails) {
  TimeSpan parsed;
  // This text is exactly INT64_MAX ticks, the longest span. Its negative is accepted as well, one
  // tick above INT64_MIN.
  ASSERT_TRUE(TimeSpan::TryParse("10675199.02:48:05.4775807", parsed));
  EXPECT_EQ(parsed.Ticks(), INT64_MAX);
  ASSERT_TRUE(TimeSpan::TryParse("-10675199.02:48:05.4775807", parsed));
  EXPECT_EQ(parsed.Ticks(), -INT64_MAX);
  // A bare number counts as days. 10675200 is the first whole day out of range, and the text
  // ending in 8 is a single tick too long.
  for (const char* text : {"99999999", "-99999999", "10675200", "10675199.02:48:05.4775808", "99999999.23:59:59"}) {
    EXPECT_FALSE(TimeSpan::TryParse(text, parsed)) << text;
  }
  EXPECT_FALSE(TimeSpan::TryParseExact("99999999", "dddddddd", parsed));
  ASSERT_TRUE(TimeSpan::TryParseExact("10675199", "dddddddd", parsed));
  EXPECT_EQ(parsed.Days(), 10675199);
}

// Long custom formats pad as many digits as asked, never past a buffer.
TEST(DateTime, LongCustomFormatsPadEveryDigit) {
  const DateTime date = DateTime::FromUnixSeconds(1'751'623'750);  // 2025-07-04 10:09:10
  // The year fills four of the 40 places asked for, which leaves 36 zeros in front.
  EXPECT_EQ(date.ToString(std::string(40, 'y')), std::string(36, '0') + "2025");
  EXPECT_EQ(date.ToString(std::string(100000, 'y')).size(), 100000u);
  EXPECT_EQ(TimeSpan::FromParts(3, 4, 5, 6).ToString("dddddddd"), "00000003");
}

}  // namespace
