#pragma once
// Composite format strings and number/date text in the invariant culture: "{0}", "{1,5}",
// "{0:00}", "{0:P0}", "{1:X4}", "{0:F1}", "{0:#,##0}", doubled braces for literal braces.
// A format that does not fit its arguments (remote texts are used as formats) never throws: the
// offending item is kept as written and a warning is logged.
// Fixed-point, grouped, percent and custom forms of binary floats first round the value to 15
// (double) or 7 (float) significant digits, then round half away from zero at the digit shown
// (2.675 with "F2" gives 2.68); the default text is the shortest that reads back exactly, switching
// to exponent form from 10^15 (double) or 10^7 (float). Percent follows the invariant pattern "n %".
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/dotnet/DateTime.h"
#include "engine/dotnet/Decimal.h"

namespace Engine {

// One argument of a composite format: integers keep their width (hexadecimal of a negative value
// is its two's complement), floats their precision (default text is the shortest that reads back).
class FormatArg {
 public:
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  FormatArg(T v) : bits_(static_cast<int>(sizeof(T) * 8)) {  // NOLINT
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      i_ = static_cast<int64_t>(v);
    } else {
      kind_ = Kind::Unsigned;
      u_ = static_cast<uint64_t>(v);
    }
  }
  template <class T>
    requires std::is_enum_v<T>
  FormatArg(T v) : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}  // NOLINT
  FormatArg(bool v) : kind_(Kind::Bool), i_(v) {}                           // NOLINT
  FormatArg(char v) : kind_(Kind::String), s_(1, v) {}                      // NOLINT
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}                         // NOLINT
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}                       // NOLINT
  FormatArg(const char* v) : kind_(Kind::String), s_(v ? v : "") {}         // NOLINT
  FormatArg(std::string v) : kind_(Kind::String), s_(std::move(v)) {}       // NOLINT
  FormatArg(std::string_view v) : kind_(Kind::String), s_(v) {}             // NOLINT
  FormatArg(const Decimal& v) : kind_(Kind::Decimal), dec_(v) {}            // NOLINT
  FormatArg(const DateTime& v) : kind_(Kind::Date), date_(v) {}             // NOLINT
  FormatArg(const TimeSpan& v) : kind_(Kind::Span), span_(v) {}             // NOLINT

  // Text of the argument with a format specifier (empty for the default text). An unsupported
  // specifier for the kind of value gives the default text and a warning.
  std::string ToString(std::string_view format = {}) const;

 private:
  enum class Kind { Signed, Unsigned, Bool, Float, Double, String, Decimal, Date, Span };
  Kind kind_ = Kind::Signed;
  int bits_ = 64;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  double d_ = 0;
  std::string s_;
  Decimal dec_;
  DateTime date_;
  TimeSpan span_;
};

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  return FormatList(format, std::vector<FormatArg>{FormatArg(args)...});
}

namespace Text {
// Invariant-culture text of numbers with standard ("D", "X4", "F1", "N0", "P0", "G", "E", "R", "C")
// or custom ("0", "00", "0.0", "#,##0", "0.##", "0%", sections with ";") format specifiers.
std::string ToString(int64_t value, std::string_view format = {});
std::string ToString(uint64_t value, std::string_view format = {});
std::string ToString(int32_t value, std::string_view format = {});
std::string ToString(uint32_t value, std::string_view format = {});
std::string ToString(double value, std::string_view format = {});
std::string ToString(float value, std::string_view format = {});
std::string ToString(const Decimal& value, std::string_view format = {});
// The booleans' texts are "True" and "False".
inline std::string ToString(bool value) { return value ? "True" : "False"; }
}  // namespace Text

}  // namespace Engine
