/*
 * Implements durations and calendar dates on top of one signed 64-bit tick count, where a date
 * counts ticks from 0001-01-01. Dates are built from day numbers by DaysBeforeYear and the month
 * tables, and SplitDays turns a day number back into year, month and day. Date arithmetic goes
 * through AddTicks or checks its own range, and results outside the range are clamped with a
 * warning. The Try methods instead return false and leave their output untouched. Formatting and
 * parsing share the small text helpers at the top.
 */
#include "engine/dotnet/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/dotnet/LogShim.h"

namespace Engine {
namespace {

// Entry m - 1 holds the days before month m. The last entry is the year's length and stops the
// month search in SplitDays.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Whole years before the given one, plus their leap days. Year 1 gives 0; year 2001 gives 730000 +
// 500 - 20 + 5 = 730485.
int64_t DaysBeforeYear(int year) {
  const int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

// Year, month, day and day of year from a day number counted from 0001-01-01.
void SplitDays(int64_t days, int& year, int& month, int& day, int& dayOfYear) {
  int64_t n = days;
  // Peels off whole cycles from large to small: 400 years have 146097 days, a century 36524, four
  // years 1461.
  const int64_t y400 = n / 146097;
  n -= y400 * 146097;
  int64_t y100 = n / 36524;
  // The last century of a 400-year cycle is one day longer. On the cycle's last day n is 146096,
  // the division gives 4, and without the cap 31 December 400 would fall into year 401.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  const int64_t y4 = n / 1461;
  n -= y4 * 1461;
  int64_t y1 = n / 365;
  // The same cap for the 366th day of a leap year: 1460 / 365 gives 4, but the day still belongs
  // to the fourth year.
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  dayOfYear = static_cast<int>(n) + 1;
  const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // n is now the zero-based day of the year, below the table's last entry, so the search ends at
  // 12 at the latest. In a common year n = 59 stops at m = 3 and gives 1 March.
  int m = 1;
  while (n >= table[m]) ++m;
  month = m;
  day = static_cast<int>(n - table[m - 1]) + 1;
}

int64_t SaturatingAdd(int64_t a, int64_t b, bool& overflow) {
  int64_t r = 0;
  // A sum can overflow only when both operands have the same sign, so the sign of b tells which
  // end was passed.
  overflow = __builtin_add_overflow(a, b, &r);
  if (overflow) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}

// Fractional units are rounded to whole milliseconds, half away from zero.
int64_t TicksFromDouble(double value, int64_t millisPerUnit, bool& overflow) {
  overflow = false;
  // NaN has to be caught first: it would pass both range comparisons below and reach the integer
  // cast.
  if (std::isnan(value)) return 0;
  // The cast below truncates, so adding half a unit rounds. 0.0625 seconds is 62.5 ms and becomes
  // 63 ms; -0.0625 becomes -63 ms.
  const double millis = value * static_cast<double>(millisPerUnit) + (value >= 0 ? 0.5 : -0.5);
  constexpr double kMaxMillis = static_cast<double>(INT64_MAX / TicksPerMillisecond);
  // Checked while still a double, because casting an out-of-range double is undefined and the
  // multiplication to ticks could overflow.
  if (millis > kMaxMillis || millis < -kMaxMillis) {
    overflow = true;
    return value > 0 ? INT64_MAX : INT64_MIN;
  }
  return static_cast<int64_t>(millis) * TicksPerMillisecond;
}

// The digits of value, zero-padded to at least width characters (a sign counts as one of them).
void AppendPadded(std::string& out, int64_t value, int width) {
  // Large enough for any 64-bit value: the longest has 19 digits and a sign.
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  const size_t n = static_cast<size_t>(r.ptr - buf);
  const size_t sign = value < 0 ? 1 : 0;
  if (sign) out += '-';
  // n includes the sign, so -5 at width 4 gets two zeros and reads "-005". A number longer than
  // the width is written whole.
  if (width > 0 && static_cast<size_t>(width) > n) out.append(static_cast<size_t>(width) - n, '0');
  out.append(buf + sign, n - sign);
}

// Days, hours, minutes, seconds and ticks as one tick count; false when it leaves the range.
bool TotalTicks(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t frac, bool negative,
                int64_t& out) {
  int64_t total = 0, part = 0;
  const int64_t parts[][2] = {{days, TicksPerDay}, {hours, TicksPerHour}, {minutes, TicksPerMinute},
                              {seconds, TicksPerSecond}, {frac, 1}};
  for (const auto& [count, unit] : parts) {
    // Each product and each partial sum is checked, so out is written only when the whole count
    // fits.
    if (__builtin_mul_overflow(count, unit, &part) || __builtin_add_overflow(total, part, &total)) return false;
  }
  // The callers pass unsigned digit runs, so total is not negative and negating it cannot
  // overflow.
  out = negative ? -total : total;
  return true;
}

// Length of a run of the same character starting at i.
size_t RunLength(std::string_view f, size_t i) {
  // Starts at 1 because the caller guarantees that i is inside the text. The result is therefore
  // at least 1, which keeps the format loops moving.
  size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

// Copies a quoted literal starting at the quote at i; returns the index after it, or npos when the
// closing quote is missing.
size_t CopyQuoted(std::string_view f, size_t i, std::string& out) {
  const char q = f[i];
  size_t j = i + 1;
  while (j < f.size() && f[j] != q) {
    // A backslash takes the next character literally, so the closing quote character can appear
    // inside the literal.
    if (f[j] == '\\' && j + 1 < f.size()) ++j;
    out += f[j];
    ++j;
  }
  // out has already received the text up to the end here; callers decide whether to keep or drop
  // it.
  if (j >= f.size()) return std::string_view::npos;
  return j + 1;
}

// Reads greedily up to maxDigits and fails below minDigits. pos moves only on success, while value
// is overwritten either way. The callers allow at most 8 digits, which keeps value far from
// overflow.
bool ParseDigits(std::string_view s, size_t& pos, size_t minDigits, size_t maxDigits, int64_t& value) {
  size_t n = 0;
  value = 0;
  while (pos + n < s.size() && n < maxDigits && s[pos + n] >= '0' && s[pos + n] <= '9') {
    value = value * 10 + (s[pos + n] - '0');
    ++n;
  }
  if (n < minDigits) return false;
  pos += n;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TimeSpan

TimeSpan TimeSpan::FromParts(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Days, hours and minutes are widened before multiplying, so the products are not computed in
  // int. Parts may exceed their usual range or be negative: 90 minutes gives 5,400,000 ms, or
  // 01:30:00.
  const int64_t totalMs = (static_cast<int64_t>(days) * 3600 * 24 + static_cast<int64_t>(hours) * 3600 +
                           static_cast<int64_t>(minutes) * 60 + seconds) * 1000 + milliseconds;
  return TimeSpan(totalMs * TicksPerMillisecond);
}

// These five factories round to whole milliseconds. The overflow flag is dropped on purpose of the
// saturated result: too large a value gives the longest duration of its sign, and NaN gives zero.
TimeSpan TimeSpan::FromDays(double value) { bool o; return TimeSpan(TicksFromDouble(value, 86'400'000, o)); }
TimeSpan TimeSpan::FromHours(double value) { bool o; return TimeSpan(TicksFromDouble(value, 3'600'000, o)); }
TimeSpan TimeSpan::FromMinutes(double value) { bool o; return TimeSpan(TicksFromDouble(value, 60'000, o)); }
TimeSpan TimeSpan::FromSeconds(double value) { bool o; return TimeSpan(TicksFromDouble(value, 1000, o)); }
TimeSpan TimeSpan::FromMilliseconds(double value) { bool o; return TimeSpan(TicksFromDouble(value, 1, o)); }

std::string TimeSpan::ToString() const {
  std::string out;
  // Magnitude as unsigned so the minimum value has one.
  const uint64_t mag = ticks_ < 0 ? uint64_t(0) - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  if (ticks_ < 0) out += '-';
  // Days appear only when there are any, and the fraction appears with all seven digits or not at
  // all: one day, two hours and 3.5 seconds read "1.02:00:03.5000000".
  const uint64_t days = mag / TicksPerDay;
  const uint64_t rest = mag % TicksPerDay;
  if (days > 0) {
    out += std::to_string(days);
    out += '.';
  }
  AppendPadded(out, static_cast<int64_t>(rest / TicksPerHour), 2);
  out += ':';
  AppendPadded(out, static_cast<int64_t>((rest / TicksPerMinute) % 60), 2);
  out += ':';
  AppendPadded(out, static_cast<int64_t>((rest / TicksPerSecond) % 60), 2);
  const uint64_t frac = rest % TicksPerSecond;
  if (frac != 0) {
    out += '.';
    AppendPadded(out, static_cast<int64_t>(frac), 7);
  }
  return out;
}

std::string TimeSpan::ToString(std::string_view f) const {
  if (f.empty() || f == "c" || f == "t" || f == "T") return ToString();
  // Custom formats work on the magnitude and write no sign: minus 90 minutes with h\:mm reads
  // "1:30". A caller that needs the sign has to add it.
  const uint64_t mag = ticks_ < 0 ? uint64_t(0) - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const int64_t days = static_cast<int64_t>(mag / TicksPerDay);
  const int64_t hours = static_cast<int64_t>((mag / TicksPerHour) % 24);
  const int64_t minutes = static_cast<int64_t>((mag / TicksPerMinute) % 60);
  const int64_t seconds = static_cast<int64_t>((mag / TicksPerSecond) % 60);
  const int64_t frac = static_cast<int64_t>(mag % TicksPerSecond);
  std::string out;
  bool bad = false;
  // A bad format leaves i where it is, so the test of bad is what ends the loop. Each break inside
  // a case only leaves the switch.
  for (size_t i = 0; i < f.size() && !bad;) {
    const char c = f[i];
    const size_t n = RunLength(f, i);
    switch (c) {
      case 'd':
        if (n > 8) { bad = true; break; }
        AppendPadded(out, days, static_cast<int>(n));
        i += n;
        break;
      case 'h':
      case 'm':
      case 's':
        if (n > 2) { bad = true; break; }
        AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, static_cast<int>(n));
        i += n;
        break;
      case 'f':
      case 'F': {
        if (n > 7) { bad = true; break; }
        std::string digits;
        AppendPadded(digits, frac, 7);
        // Cuts digits off without rounding: 1,234,567 ticks with fff reads "123". F then also
        // drops trailing zeros, so a zero fraction becomes empty.
        digits.resize(n);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        i += n;
        break;
      }
      case '\\':
        if (i + 1 >= f.size()) { bad = true; break; }
        out += f[i + 1];
        i += 2;
        break;
      case '\'':
      case '"': {
        const size_t next = CopyQuoted(f, i, out);
        if (next == std::string_view::npos) { bad = true; break; }
        i = next;
        break;
      }
      default:
        // Unescaped literals are an error in duration formats.
        bad = true;
        break;
    }
  }
  // One bad element discards everything written so far, and the caller gets the standard form
  // instead.
  if (bad) {
    Detail::LogWarning("Invalid duration format \"" + std::string(f) + "\"");
    return ToString();
  }
  return out;
}

// Walks the format and consumes matching text from the left, after an optional leading minus.
// Parts the format does not mention stay zero.
bool TimeSpan::TryParseExact(std::string_view text, std::string_view f, TimeSpan& out) {
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, frac = 0;
  size_t pos = 0;
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    pos = 1;
  }
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    const size_t n = RunLength(f, i);
    int64_t v = 0;
    switch (c) {
      case 'd':
        // Eight digits at most are read but n are required, so a run of more than eight d matches
        // nothing.
        if (!ParseDigits(text, pos, n, 8, v)) return false;
        days = v;
        i += n;
        break;
      case 'h':
      case 'm':
      case 's':
        // Even a single letter takes two digits when they are there, and there is no backtracking:
        // hmm reads "1234" as 12 and 34 but rejects "123".
        if (n > 2 || !ParseDigits(text, pos, n, 2, v)) return false;
        if ((c == 'h' && v > 23) || (c != 'h' && v > 59)) return false;
        (c == 'h' ? hours : c == 'm' ? minutes : seconds) = v;
        i += n;
        break;
      case 'f':
      case 'F': {
        const size_t start = pos;
        // f needs exactly n digits; F accepts fewer, even none.
        if (n > 7 || !ParseDigits(text, pos, c == 'f' ? n : 0, n, v)) return false;
        // Scales the digits read to seven places, which are ticks: "25" becomes 2,500,000, a
        // quarter of a second.
        for (size_t k = pos - start; k < 7; ++k) v *= 10;
        frac = v;
        i += n;
        break;
      }
      case '\\':
        if (i + 1 >= f.size() || pos >= text.size() || text[pos] != f[i + 1]) return false;
        ++pos;
        i += 2;
        break;
      case '\'':
      case '"': {
        std::string lit;
        const size_t next = CopyQuoted(f, i, lit);
        // pos moves only over matched characters, so it stays within the text and substr cannot
        // throw.
        if (next == std::string_view::npos || text.substr(pos, lit.size()) != lit) return false;
        pos += lit.size();
        i = next;
        break;
      }
      default:
        return false;
    }
  }
  // Text left over after the format is a mismatch.
  if (pos != text.size()) return false;
  int64_t ticks = 0;
  if (!TotalTicks(days, hours, minutes, seconds, frac, negative, ticks)) return false;
  out = TimeSpan(ticks);
  return true;
}

// Accepts a plain day count or [days.]hours:minutes[:seconds[.fraction]], with an optional minus
// and surrounding blanks. "5" is five days, but "5:00" is five hours.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  size_t pos = 0;
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    pos = 1;
  }
  int64_t first = 0;
  // Whether this number means days or hours is known only from the character after it, hence the
  // limit of 8 digits.
  if (!ParseDigits(text, pos, 1, 8, first)) return false;
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, frac = 0;
  if (pos == text.size()) {
    days = first;
  } else {
    if (text[pos] == '.') {
      days = first;
      ++pos;
      if (!ParseDigits(text, pos, 1, 2, hours)) return false;
    } else {
      hours = first;
    }
    if (pos >= text.size() || text[pos] != ':') return false;
    ++pos;
    if (!ParseDigits(text, pos, 1, 2, minutes)) return false;
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!ParseDigits(text, pos, 1, 2, seconds)) return false;
      if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const size_t start = pos;
        if (!ParseDigits(text, pos, 1, 7, frac)) return false;
        // Pads to seven places, so ".5" counts 5,000,000 ticks.
        for (size_t k = pos - start; k < 7; ++k) frac *= 10;
      }
    }
    // Hours stop at 23 even without a day part: "24:00" is rejected, while "1.00:00" is one day.
    if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) return false;
  }
  int64_t ticks = 0;
  if (!TotalTicks(days, hours, minutes, seconds, frac, negative, ticks)) return false;
  out = TimeSpan(ticks);
  return true;
}

// ---------------------------------------------------------------------------------------------
// DateTime

DateTime::DateTime(int64_t ticks) : ticks_(ticks) {
  // Keeps the stored count within 0 to MaxTicks. Other methods pass -1 or MaxTicks + 1
  // deliberately to get this clamping and its warning.
  if (ticks < 0 || ticks > MaxTicks) {
    Detail::LogWarning("Date ticks out of range: " + std::to_string(ticks));
    ticks_ = ticks < 0 ? 0 : MaxTicks;
  }
}

// 2000 is a leap year through the 400 rule, 1900 is not.
bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  // Returning 0 keeps the table index in range.
  if (month < 1 || month > 12) return 0;
  const int* t = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // Neighbouring entries differ by the month's length: February of a leap year is 60 - 31 = 29.
  return t[month] - t[month - 1];
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTime& out) {
  // The order matters: the month is checked before DaysInMonth uses it to limit the day.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return false;
  }
  const int* t = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // 0001-01-01 gives day 0, and 2001-03-01 gives 730485 + 59 + 1 - 1 = 730544.
  const int64_t days = DaysBeforeYear(year) + t[month - 1] + day - 1;
  out.ticks_ = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
               millisecond * TicksPerMillisecond;
  return true;
}

// Builds in place through TryCreate. Invalid parts do not throw: they log a warning and leave the
// minimum date.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!TryCreate(year, month, day, hour, minute, second, millisecond, *this)) {
    Detail::LogWarning("Invalid date components; using the minimum date");
    ticks_ = 0;
  }
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  constexpr int64_t kMin = -UnixEpochTicks / TicksPerSecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TicksPerSecond;
  // Tested before the multiplication, which could overflow for extreme input. The argument passed
  // instead lies just outside the range, so the constructor clamps to the nearer end and warns.
  if (seconds < kMin || seconds > kMax) return DateTime(seconds < kMin ? -1 : MaxTicks + 1);
  return DateTime(seconds * TicksPerSecond + UnixEpochTicks);
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
  constexpr int64_t kMin = -UnixEpochTicks / TicksPerMillisecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TicksPerMillisecond;
  if (ms < kMin || ms > kMax) return DateTime(ms < kMin ? -1 : MaxTicks + 1);
  return DateTime(ms * TicksPerMillisecond + UnixEpochTicks);
}

int64_t DateTime::ToUnixSeconds() const {
  const int64_t t = ticks_ - UnixEpochTicks;
  // Rounds down, also before the epoch. Half a second earlier t is -5,000,000, and (5,000,000 +
  // 9,999,999) / 10,000,000 = 1 gives -1, where plain division would give 0.
  return t >= 0 ? t / TicksPerSecond : -((-t + TicksPerSecond - 1) / TicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
  const int64_t t = ticks_ - UnixEpochTicks;
  // Rounds down in the same way: one tick before the epoch is millisecond -1.
  return t >= 0 ? t / TicksPerMillisecond : -((-t + TicksPerMillisecond - 1) / TicksPerMillisecond);
}

// Each of these four getters repeats the whole split, so code that needs several parts calls
// SplitDays once, as AddMonths and ToString do.
int DateTime::Year() const { int y, m, d, doy; SplitDays(ticks_ / TicksPerDay, y, m, d, doy); return y; }
int DateTime::Month() const { int y, m, d, doy; SplitDays(ticks_ / TicksPerDay, y, m, d, doy); return m; }
int DateTime::Day() const { int y, m, d, doy; SplitDays(ticks_ / TicksPerDay, y, m, d, doy); return d; }
int DateTime::DayOfYear() const { int y, m, d, doy; SplitDays(ticks_ / TicksPerDay, y, m, d, doy); return doy; }

DateTime DateTime::AddTicks(int64_t ticks) const {
  bool overflow = false;
  const int64_t r = SaturatingAdd(ticks_, ticks, overflow);
  // A sum that overflows 64 bits is replaced by a value just outside the date range, so the
  // constructor clamps it like any other excess.
  return DateTime(overflow ? (ticks > 0 ? MaxTicks + 1 : -1) : r);
}

// The amount is rounded to whole milliseconds first, so adding 0.0625 seconds moves the date by 63
// ms. An excessive amount saturates and ends at the first or last date.
DateTime DateTime::AddMilliseconds(double v) const { bool o; const int64_t t = TicksFromDouble(v, 1, o); return AddTicks(t); }
DateTime DateTime::AddSeconds(double v) const { bool o; const int64_t t = TicksFromDouble(v, 1000, o); return AddTicks(t); }
DateTime DateTime::AddMinutes(double v) const { bool o; const int64_t t = TicksFromDouble(v, 60'000, o); return AddTicks(t); }
DateTime DateTime::AddHours(double v) const { bool o; const int64_t t = TicksFromDouble(v, 3'600'000, o); return AddTicks(t); }
DateTime DateTime::AddDays(double v) const { bool o; const int64_t t = TicksFromDouble(v, 86'400'000, o); return AddTicks(t); }

DateTime DateTime::AddMonths(int months) const {
  int y, m, d, doy;
  SplitDays(ticks_ / TicksPerDay, y, m, d, doy);
  // Counts months from year 0, in 64 bits so that an extreme argument cannot overflow. The valid
  // range runs from 12, January of year 1, to December 9999.
  int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
  if (total < 12 || total > 9999LL * 12 + 11) {
    Detail::LogWarning("AddMonths leaves the date range");
    return total < 12 ? MinValue() : MaxValue();
  }
  const int ny = static_cast<int>(total / 12);
  const int nm = static_cast<int>(total % 12) + 1;
  // Shortens the day to the target month: 31 January 2024 plus one month gives total 24289, so
  // year 2024, remainder 1, and 29 February.
  const int nd = d > DaysInMonth(ny, nm) ? DaysInMonth(ny, nm) : d;
  DateTime r;
  TryCreate(ny, nm, nd, 0, 0, 0, 0, r);
  // TryCreate was given midnight, so the time of day is added back, down to the tick.
  r.ticks_ += ticks_ % TicksPerDay;
  return r;
}

// T and Z need no quotes here because the formatter has no case for them and copies them as they
// are.
std::string DateTime::ToIsoString() const { return ToString("yyyy-MM-ddTHH:mm:ss.fffffffZ"); }
std::string DateTime::ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToString(std::string_view f) const {
  if (f.empty()) return ToString();
  // A single letter o, O, s or u stands for a whole layout. This is tested before the loop, which
  // would read a lone s as the seconds.
  if (f == "o" || f == "O") return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff'Z'");
  if (f == "s") return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
  if (f == "u") return ToString("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
  int y, mo, d, doy;
  SplitDays(ticks_ / TicksPerDay, y, mo, d, doy);
  std::string out;
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    const size_t n = RunLength(f, i);
    switch (c) {
      case 'y':
        // One or two letters give the year within its century: 2005 reads "5" or "05". Longer runs
        // give the full year, padded with zeros.
        if (n <= 2) AppendPadded(out, y % 100, static_cast<int>(n));
        else AppendPadded(out, y, static_cast<int>(n));
        i += n;
        break;
      case 'M':
        // Longer runs of M, and of d below, still give a two-digit number, not a name.
        AppendPadded(out, mo, n >= 2 ? 2 : 1);
        i += n;
        break;
      case 'd':
        AppendPadded(out, d, n >= 2 ? 2 : 1);
        i += n;
        break;
      case 'H':
        AppendPadded(out, Hour(), n >= 2 ? 2 : 1);
        i += n;
        break;
      case 'h': {
        // On the 12-hour clock, hours 0 and 12 both read 12, and 13 reads 1.
        const int h12 = Hour() % 12 == 0 ? 12 : Hour() % 12;
        AppendPadded(out, h12, n >= 2 ? 2 : 1);
        i += n;
        break;
      }
      case 'm':
        AppendPadded(out, Minute(), n >= 2 ? 2 : 1);
        i += n;
        break;
      case 's':
        AppendPadded(out, Second(), n >= 2 ? 2 : 1);
        i += n;
        break;
      case 'f':
      case 'F': {
        std::string digits;
        AppendPadded(digits, ticks_ % TicksPerSecond, 7);
        // Runs beyond seven are cut to the seven digits a tick count has. Digits are dropped, not
        // rounded.
        digits.resize(n > 7 ? 7 : n);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        i += n;
        break;
      }
      case 't':
        out += Hour() < 12 ? (n >= 2 ? "AM" : "A") : (n >= 2 ? "PM" : "P");
        i += n;
        break;
      case '\\':
        if (i + 1 < f.size()) out += f[i + 1];
        i += 2;
        break;
      case '\'':
      case '"': {
        const size_t next = CopyQuoted(f, i, out);
        // Without a closing quote the rest of the format has been copied as text, and the loop
        // ends.
        i = next == std::string_view::npos ? f.size() : next;
        break;
      }
      default:
        // Unknown characters are copied, so unlike a duration format a date format cannot fail.
        out += c;
        ++i;
        break;
    }
  }
  return out;
}

// Reads a date, then optionally T or a space with hours, minutes, seconds and fraction, then
// optionally Z or an offset. A text without an offset is taken as it stands, like one with Z.
bool DateTime::TryParseIso(std::string_view s, DateTime& out) {
  size_t pos = 0;
  int64_t y, mo, d, h = 0, mi = 0, sec = 0, frac = 0;
  // Consumes the character only when it matches, so it serves both as a check and as a probe for
  // optional parts.
  auto expect = [&](char c) {
    if (pos < s.size() && s[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  };
  if (!ParseDigits(s, pos, 4, 4, y) || !expect('-') || !ParseDigits(s, pos, 2, 2, mo) || !expect('-') ||
      !ParseDigits(s, pos, 2, 2, d)) {
    return false;
  }
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    ++pos;
    if (!ParseDigits(s, pos, 2, 2, h) || !expect(':') || !ParseDigits(s, pos, 2, 2, mi)) return false;
    if (expect(':')) {
      if (!ParseDigits(s, pos, 2, 2, sec)) return false;
      if (expect('.')) {
        const size_t start = pos;
        if (!ParseDigits(s, pos, 1, 7, frac)) return false;
        // Scales to ticks: ".123" becomes 1,230,000.
        for (size_t k = pos - start; k < 7; ++k) frac *= 10;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;  // beyond tick precision
      }
    }
  }
  int64_t offsetTicks = 0;
  if (expect('Z')) {
  } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    const bool neg = s[pos] == '-';
    ++pos;
    int64_t oh, om;
    if (!ParseDigits(s, pos, 2, 2, oh) || !expect(':') || !ParseDigits(s, pos, 2, 2, om)) return false;
    // The offset is how far local time is ahead, so it is subtracted below: 12:00+02:00 becomes
    // 10:00.
    offsetTicks = (oh * TicksPerHour + om * TicksPerMinute) * (neg ? -1 : 1);
  }
  if (pos != s.size()) return false;
  DateTime r;
  // The digits were only counted so far. Ranges are checked here, which rejects 2023-02-29 and
  // hour 24.
  if (!TryCreate(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d), static_cast<int>(h),
                 static_cast<int>(mi), static_cast<int>(sec), 0, r)) {
    return false;
  }
  // The fraction is added separately because TryCreate takes nothing finer than milliseconds. The
  // offset can push the result out of range, as for 0001-01-01T00:00+01:00, and that fails instead
  // of being clamped.
  const int64_t t = r.ticks_ + frac - offsetTicks;
  if (t < 0 || t > MaxTicks) return false;
  out.ticks_ = t;
  return true;
}

}  // namespace Engine
