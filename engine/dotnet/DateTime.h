#pragma once
// Dates and durations as 100-nanosecond ticks, the unit saved records and timers store. A date's
// tick 0 is 0001-01-01 00:00:00 UTC; the proleptic Gregorian calendar applies throughout.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr int64_t TicksPerMillisecond = 10'000;
inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr int64_t TicksPerDay = 24 * TicksPerHour;

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  explicit constexpr TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Components as the hours/minutes/seconds constructors take them; no overflow check beyond int64.
  static TimeSpan FromParts(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Fractional forms round to the nearest millisecond (half away from zero) and saturate at the
  // ends of the range; NaN gives zero.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
  TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The constant form: [-][d.]hh:mm:ss[.fffffff].
  std::string ToString() const;
  // Custom forms: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, quoted or backslash-escaped
  // literals. An invalid format yields the constant form (and a log line), never an exception.
  std::string ToString(std::string_view format) const;
  // Reads a duration written in a custom form of the fields above (for example "d\:h\:m").
  static bool TryParseExact(std::string_view text, std::string_view format, TimeSpan& out);
  // The constant form [-][d.]h:mm[:ss[.fffffff]] or a whole number of days.
  static bool TryParse(std::string_view text, TimeSpan& out);

 private:
  int64_t ticks_ = 0;
};

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Ticks outside 0..MaxTicks are clamped into range (and logged) so a corrupt save cannot yield an
  // unrepresentable date.
  explicit DateTime(int64_t ticks);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  static bool TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                        DateTime& out);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  // Seconds since 1970-01-01 rounded toward negative infinity.
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  int Hour() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  Engine::DayOfWeek DayOfWeek() const { return static_cast<Engine::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7); }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }

  // Adding past either end of the range saturates at that end and logs; fractional amounts round
  // to the nearest millisecond.
  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // Keeps the day, clamped to the target month's length.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffffZ" (dates here are UTC).
  std::string ToIsoString() const;
  // The invariant default form "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // Custom forms: yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, f.., tt, quoted literals, "\"
  // escapes; "o"/"O" round-trip, "s" sortable, "u" universal sortable. Unknown letters are literal.
  std::string ToString(std::string_view format) const;
  // Reads the round-trip form, with or without fraction and with "Z" or an offset (applied to UTC).
  static bool TryParseIso(std::string_view text, DateTime& out);

 private:
  int64_t ticks_ = 0;
};

}  // namespace Engine
