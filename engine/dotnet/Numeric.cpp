/*
 * Rounds floating-point values, turns them into integers without undefined casts, and parses
 * numbers and booleans from text. The integer parsers share one routine that reads sign and
 * magnitude, and each then applies the range of its own type. The floating-point parsers check and
 * clean the text first and leave the conversion to std::from_chars. A parse that fails returns
 * false and leaves its output argument as it was. Rounding ties to even relies on the
 * floating-point environment being in its default mode.
 */
#include "engine/dotnet/Numeric.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>

namespace Engine::Numeric {
namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// Digits of an optionally signed integer; magnitude returned unsigned.
bool ParseMagnitude(std::string_view s, bool allowWhite, bool& negative, uint64_t& mag) {
  if (allowWhite) s = Trim(s);
  negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  // Blank text and a lone sign end here, so at least one digit is needed.
  if (s.empty()) return false;
  mag = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const uint64_t d = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, so mag never wraps. With mag 1844674407370955161, a next digit 5
    // still fits (18446744073709551615), while 6 lowers the limit to 1844674407370955160 and
    // fails.
    if (mag > (UINT64_MAX - d) / 10) return false;
    mag = mag * 10 + d;
  }
  return true;
}

template <class T>
T TruncateSigned(double v) {
  if (std::isnan(v)) return 0;
  constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  // For int64_t the maximum is not representable as a double and hi becomes 2^63, one past the
  // range. Comparing with >= therefore keeps that value away from the cast below, which would be
  // undefined for it.
  if (v >= hi) return std::numeric_limits<T>::max();
  if (v <= lo) return std::numeric_limits<T>::min();
  return static_cast<T>(v);
}

template <class T>
T TruncateUnsigned(double v) {
  if (std::isnan(v) || v <= 0) return 0;
  constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
  // As in the signed case, hi is 2^64 for uint64_t, so >= is needed rather than >.
  if (v >= hi) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

}  // namespace

double Round(double value, MidpointRounding mode) {
  if (!std::isfinite(value)) return value;
  if (mode == MidpointRounding::AwayFromZero) return std::round(value);
  return std::nearbyint(value);  // the default floating-point environment rounds ties to even
}

// Scales, rounds to an integer and scales back: 0.125 with 2 decimals becomes 12.5, then 12
// (ToEven) or 13 (AwayFromZero), giving 0.12 or 0.13.
double Round(double value, int decimals, MidpointRounding mode) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  // A double of this size has no fractional part, so there is nothing to round.
  if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
  const double power = std::pow(10.0, decimals);
  const double scaled = value * power;
  // The scaled value can pass the limit even when the value does not: 123456.789 with 15 decimals
  // scales to about 1.2e20, and the value comes back unchanged.
  if (std::fabs(scaled) >= 1e16) return value;
  return Round(scaled, mode) / power;
}

float RoundToFloat(float value) { return std::nearbyintf(value); }

// 2.5 gives 2 and 3.5 gives 4; NaN and out-of-range values follow TruncateToInt32, so they give 0
// or the nearest limit.
int32_t RoundToInt(float value) { return TruncateToInt32(static_cast<double>(std::nearbyintf(value))); }

int32_t TruncateToInt32(double v) { return TruncateSigned<int32_t>(v); }
int64_t TruncateToInt64(double v) { return TruncateSigned<int64_t>(v); }
uint32_t TruncateToUInt32(double v) { return TruncateUnsigned<uint32_t>(v); }
uint64_t TruncateToUInt64(double v) { return TruncateUnsigned<uint64_t>(v); }

bool TryParseInt32(std::string_view text, int32_t& out, bool allowWhite) {
  int64_t v;
  // The range tests run only after a successful parse, since v is not set otherwise.
  if (!TryParseInt64(text, v, allowWhite) || v > INT32_MAX || v < INT32_MIN) return false;
  out = static_cast<int32_t>(v);
  return true;
}

bool TryParseInt64(std::string_view text, int64_t& out, bool allowWhite) {
  bool negative;
  uint64_t mag;
  if (!ParseMagnitude(text, allowWhite, negative, mag)) return false;
  if (!negative && mag > static_cast<uint64_t>(INT64_MAX)) return false;
  // The negative side reaches one further than the positive one: 9223372036854775808 is accepted
  // only with a minus sign.
  if (negative && mag > static_cast<uint64_t>(INT64_MAX) + 1) return false;
  // The negation is done in unsigned arithmetic, because the magnitude 2^63 of INT64_MIN has no
  // positive int64_t counterpart to negate.
  out = negative ? static_cast<int64_t>(uint64_t(0) - mag) : static_cast<int64_t>(mag);
  return true;
}

bool TryParseUInt64(std::string_view text, uint64_t& out, bool allowWhite) {
  bool negative;
  uint64_t mag;
  if (!ParseMagnitude(text, allowWhite, negative, mag)) return false;
  // A minus sign is accepted for zero only, so "-0" parses as 0 and "-1" fails.
  if (negative && mag != 0) return false;
  out = mag;
  return true;
}

namespace {
// Where the first significant digit of a cleaned number stands: 1 for 1.5, 3 for 123, -2 for
// 0.001, plus the exponent (saturated). Positive means at least 1 in magnitude.
int64_t DecimalMagnitude(std::string_view clean) {
  const size_t e = clean.find('e');
  std::string_view mantissa = clean.substr(0, e);
  int64_t exponent = 0;
  if (e != std::string_view::npos) {
    size_t i = e + 1;
    const bool negative = i < clean.size() && clean[i] == '-';
    if (i < clean.size() && (clean[i] == '-' || clean[i] == '+')) ++i;
    // The cap keeps a very long exponent from overflowing int64_t; what matters to the caller is
    // the sign of the final sum.
    for (; i < clean.size(); ++i) exponent = std::min<int64_t>(exponent * 10 + (clean[i] - '0'), int64_t{1} << 40);
    if (negative) exponent = -exponent;
  }
  int64_t position = 0;  // digits before the point, counted from the first non-zero one
  bool seenPoint = false, significant = false;
  for (char c : mantissa) {
    if (c == '.') {
      seenPoint = true;
    } else if (c >= '0' && c <= '9') {
      if (c != '0') significant = true;
      if (!seenPoint && significant) ++position;
      // Zeros between the point and the first significant digit push the position below zero:
      // 0.001 counts two of them and gives -2.
      if (seenPoint && !significant) --position;
    }
  }
  if (!significant) return INT64_MIN;  // zero: never an overflow
  return position + exponent;
}

// One conversion straight to the target type, so a float is rounded once.
template <class T>
bool ParseReal(std::string_view text, T& out, bool allowWhite) {
  std::string_view s = allowWhite ? Trim(text) : text;
  constexpr T inf = std::numeric_limits<T>::infinity();
  if (s == "Infinity" || s == "+Infinity" || s == "\u221E") { out = inf; return true; }
  if (s == "-Infinity" || s == "-\u221E") { out = -inf; return true; }
  if (s == "NaN") { out = std::numeric_limits<T>::quiet_NaN(); return true; }
  // Copy without group separators; from_chars does the correctly rounded conversion.
  std::string clean;
  clean.reserve(s.size());
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    // A leading plus is dropped because from_chars does not accept one.
    if (s[i] == '-') clean += '-';
    ++i;
  }
  bool digits = false, point = false, exp = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      clean += c;
    } else if (c == ',' && digits && !point && !exp) {
      // Commas are skipped wherever they follow a digit of the integer part, without checking
      // group sizes: "1,234.5" and "12,34.5" both read as 1234.5.
      continue;
    } else if (c == '.' && !point && !exp) {
      point = true;
      clean += c;
    } else if ((c == 'e' || c == 'E') && digits && !exp) {
      exp = true;
      clean += 'e';
      // Takes the exponent's sign along with the 'e', so a sign anywhere else reaches the final
      // branch and fails.
      if (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) clean += s[++i];
      // An exponent without digits, as in "1e" or "1e+", is refused.
      if (i + 1 >= s.size()) return false;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  T v = 0;
  const char* first = clean.data();
  const char* last = first + clean.size();
  const auto r = std::from_chars(first, last, v);
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow gives infinity and underflow zero, as the runtime did.
    const bool neg = clean[0] == '-';
    // from_chars reports overflow and underflow with the same error, so the decimal position tells
    // them apart: "0.001e400" gives -2 + 400 = 398 and becomes infinity, "123e-400" gives 3 - 400
    // = -397 and becomes zero. The sign is kept in both cases.
    out = DecimalMagnitude(clean) > 0 ? (neg ? -inf : inf) : (neg ? -T(0) : T(0));
    return true;
  }
  if (r.ec != std::errc() || r.ptr != last) return false;
  out = v;
  return true;
}
}  // namespace

bool TryParseDouble(std::string_view text, double& out, bool allowWhite) { return ParseReal(text, out, allowWhite); }
bool TryParseFloat(std::string_view text, float& out, bool allowWhite) { return ParseReal(text, out, allowWhite); }

bool TryParseBool(std::string_view text, bool& out) {
  const std::string_view s = Trim(text);
  // Only the first argument is folded to lower case, so the second must already be lower case.
  auto eq = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      char c = a[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != b[i]) return false;
    }
    return true;
  };
  if (eq(s, "true")) { out = true; return true; }
  if (eq(s, "false")) { out = false; return true; }
  return false;
}

}  // namespace Engine::Numeric
