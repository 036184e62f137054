#pragma once
// A decimal number of 96-bit unsigned mantissa, sign and scale 0..28 (value = mantissa / 10^scale),
// with arithmetic that rounds half to even at the 28th digit or where the mantissa would overflow.
// Trailing zeros are kept (1.50 stays 1.50), as the arithmetic produces them.
// Failures (division by zero, overflow) never throw: they log and give zero or the nearest limit.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

__extension__ typedef unsigned __int128 UInt128;

class Decimal {
 public:
  constexpr Decimal() = default;
  Decimal(int value) : Decimal(static_cast<int64_t>(value)) {}  // NOLINT: implicit like the language's
  Decimal(int64_t value);                                          // NOLINT
  Decimal(uint64_t value);                                         // NOLINT
  Decimal(unsigned value) : Decimal(static_cast<uint64_t>(value)) {}  // NOLINT
  // Explicit conversions from binary floating point keep 15 (double) or 7 (float) significant
  // digits, then drop trailing zeros; out of range logs and gives zero.
  static Decimal FromDouble(double value);
  static Decimal FromFloat(float value);
  // Parts as stored: lo/mid/hi 32-bit words of the mantissa.
  static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale);

  static Decimal MaxValue();
  static Decimal MinValue();
  static Decimal Zero() { return Decimal(); }
  static Decimal One() { return Decimal(int64_t{1}); }

  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  // Truncating conversions toward zero; values out of range saturate and log.
  int64_t ToInt64() const;
  uint64_t ToUInt64() const;
  int32_t ToInt32() const;

  bool IsNegative() const { return negative_ && !IsZero(); }
  bool IsZero() const { return lo_ == 0 && hi_ == 0; }
  int Scale() const { return scale_; }

  static Decimal Truncate(Decimal d);
  static Decimal Floor(Decimal d);
  static Decimal Ceiling(Decimal d);
  // Half to even at the given number of decimals (0..28).
  static Decimal Round(Decimal d, int decimals = 0);
  static Decimal RoundAwayFromZero(Decimal d, int decimals = 0);
  static Decimal Abs(Decimal d);

  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  friend Decimal operator%(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
  Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
  Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
  Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

  // Division that reports division by zero instead of logging.
  static bool TryDivide(const Decimal& a, const Decimal& b, Decimal& out);

  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

  // Invariant text with every stored decimal ("1.50", "-3", "0.0001").
  std::string ToString() const;
  // Invariant-culture parse: optional sign, digits, optional point and digits; surrounding white
  // space allowed; more digits than fit are rounded half to even.
  static bool TryParse(std::string_view text, Decimal& out);

  // Mantissa words, for formatting and storage.
  UInt128 Mantissa() const { return (static_cast<UInt128>(hi_) << 64) | lo_; }

 private:
  friend struct DecimalAccess;
  uint64_t lo_ = 0;   // low 64 bits of the mantissa
  uint32_t hi_ = 0;   // high 32 bits
  uint8_t scale_ = 0;
  bool negative_ = false;
};

}  // namespace Engine
