/*
 * Does base-10 arithmetic on a 96-bit unsigned mantissa, a scale from 0 to 28 and a sign, so a
 * value is mantissa / 10^scale. The operators widen their operands to a 256-bit integer, compute
 * there, and hand the result to Normalize, which rounds it back to 96 bits. Make ends that path
 * and strips the sign from zero, so results carry no negative zero. Range errors and division by
 * zero are logged and yield a substitute value instead of an exception; TryDivide reports a zero
 * divisor, and TryParse unusable text, through the return value.
 */
#include "engine/dotnet/Decimal.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/dotnet/LogShim.h"

namespace Engine {
namespace {

constexpr int kMaxScale = 28;

// Unsigned 256-bit integer, enough for any intermediate of two 96-bit mantissas and 10^56.
struct U256 {
  std::array<uint64_t, 4> w{};  // little-endian words

  static U256 From(UInt128 v) {
    U256 r;
    r.w[0] = static_cast<uint64_t>(v);
    r.w[1] = static_cast<uint64_t>(v >> 64);
    return r;
  }
  bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
  // Number of significant bits, 0 for zero: 5 gives 64 - 61 = 3. Empty words are skipped because
  // __builtin_clzll is undefined for 0.
  int BitLength() const {
    for (int i = 3; i >= 0; --i) {
      if (w[i]) return i * 64 + 64 - __builtin_clzll(w[i]);
    }
    return 0;
  }
  bool FitsMantissa() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
  UInt128 Low128() const { return (static_cast<UInt128>(w[1]) << 64) | w[0]; }
  bool Bit(int i) const { return (w[i / 64] >> (i % 64)) & 1; }

  // Low word first. A word product plus a carry below 2^64 still fits 128 bits, so nothing is lost
  // between words. A carry out of the top word is dropped, so the product has to stay below 2^256.
  void MulSmall(uint64_t m) {
    UInt128 carry = 0;
    for (auto& x : w) {
      const UInt128 p = static_cast<UInt128>(x) * m + carry;
      x = static_cast<uint64_t>(p);
      carry = p >> 64;
    }
  }
  uint64_t DivSmall(uint64_t d) {
    UInt128 rem = 0;
    for (int i = 3; i >= 0; --i) {
      const UInt128 cur = (rem << 64) | w[i];
      w[i] = static_cast<uint64_t>(cur / d);
      rem = cur % d;
    }
    return static_cast<uint64_t>(rem);
  }
  void Add(const U256& o) {
    uint64_t carry = 0;
    for (int i = 0; i < 4; ++i) {
      const UInt128 s = static_cast<UInt128>(w[i]) + o.w[i] + carry;
      w[i] = static_cast<uint64_t>(s);
      carry = static_cast<uint64_t>(s >> 64);
    }
  }
  void Sub(const U256& o) {  // requires *this >= o
    uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
      const uint64_t a = w[i];
      const uint64_t b = o.w[i];
      const uint64_t d = a - b - borrow;
      // The subtraction wraps, so the borrow is worked out from a and b. Equal words still borrow
      // if one came in: 0 - 0 - 1 gives all ones and passes the borrow on.
      borrow = (a < b || (a == b && borrow)) ? 1 : 0;
      w[i] = d;
    }
  }
  void ShiftLeft1() {
    // Top word first, so each word takes its lower neighbour's high bit before that neighbour is
    // shifted.
    for (int i = 3; i > 0; --i) w[i] = (w[i] << 1) | (w[i - 1] >> 63);
    w[0] <<= 1;
  }
  friend int Compare(const U256& a, const U256& b) {
    for (int i = 3; i >= 0; --i) {
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
  }
  // Works on 64-bit halves: a * b = a0*b0 + (a0*b1 + a1*b0) * 2^64 + a1*b1 * 2^128. The product of
  // two 128-bit values fits 256 bits, so the additions lose no carry.
  static U256 Mul(UInt128 a, UInt128 b) {
    const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    U256 r = From(static_cast<UInt128>(a0) * b0);
    U256 m1 = From(static_cast<UInt128>(a0) * b1);
    U256 m2 = From(static_cast<UInt128>(a1) * b0);
    U256 hi = From(static_cast<UInt128>(a1) * b1);
    // m1, m2 shifted by 64 bits; hi by 128.
    m1.w[3] = m1.w[2]; m1.w[2] = m1.w[1]; m1.w[1] = m1.w[0]; m1.w[0] = 0;
    m2.w[3] = m2.w[2]; m2.w[2] = m2.w[1]; m2.w[1] = m2.w[0]; m2.w[0] = 0;
    hi.w[3] = hi.w[1]; hi.w[2] = hi.w[0]; hi.w[1] = 0; hi.w[0] = 0;
    r.Add(m1);
    r.Add(m2);
    r.Add(hi);
    return r;
  }
  // Long division; returns the quotient and leaves the remainder in rem.
  static U256 Div(const U256& num, const U256& den, U256& rem) {
    U256 q;
    // Cleared before num and den are read, so rem must be a separate object from both. den must
    // not be zero.
    rem = U256();
    // Brings num down bit by bit from the top. rem is below den before each shift, so one
    // subtraction is enough afterwards. For 7 / 2, rem is 1 after each of the three bits and
    // quotient bits 1 and 0 get set: 3 remainder 1.
    for (int i = num.BitLength() - 1; i >= 0; --i) {
      rem.ShiftLeft1();
      rem.w[0] |= num.Bit(i) ? 1 : 0;
      if (Compare(rem, den) >= 0) {
        rem.Sub(den);
        q.w[i / 64] |= uint64_t{1} << (i % 64);
      }
    }
    return q;
  }
};

U256 Pow10(int n) {
  U256 r = U256::From(1);
  while (n > 0) {
    // 10^19 is the largest power of ten that fits 64 bits, so 10^28 is built as 10^19 * 10^9.
    const int step = n > 19 ? 19 : n;
    uint64_t p = 1;
    for (int i = 0; i < step; ++i) p *= 10;
    r.MulSmall(p);
    n -= step;
  }
  return r;
}

const UInt128 kMaxMantissa = (static_cast<UInt128>(1) << 96) - 1;

}  // namespace

// Holds the steps that work on the fields directly, so that file-local helpers such as FromBinary
// and RoundTo can build results through it.
struct DecimalAccess {
  // Checks no ranges: the caller must pass a mantissa of at most 96 bits, since higher bits are
  // cut off by the cast, and a scale of 0 to 28.
  static Decimal Make(UInt128 mant, int scale, bool negative) {
    Decimal d;
    d.lo_ = static_cast<uint64_t>(mant);
    d.hi_ = static_cast<uint32_t>(mant >> 64);
    d.scale_ = static_cast<uint8_t>(scale);
    d.negative_ = negative && mant != 0;
    return d;
  }
  // Brings an exact value v / 10^scale into range: drops digits with half-to-even rounding until the
  // mantissa fits 96 bits and the scale is at most 28. Overflow saturates and logs.
  static Decimal Normalize(U256 v, int scale, bool negative) {
    if (v.FitsMantissa() && scale <= kMaxScale) return Make(v.Low128(), scale, negative);
    int drop = scale > kMaxScale ? scale - kMaxScale : 0;
    // Each pass divides the original v again with a larger divisor, so only one rounding reaches
    // the result. Rounding a result already rounded could turn a value just under a half into a
    // tie.
    while (true) {
      // Only digits after the decimal point can be dropped; once those are gone the integer part
      // itself is too large.
      if (drop > scale) {
        Detail::LogError("Decimal overflow");
        return negative ? Decimal::MinValue() : Decimal::MaxValue();
      }
      U256 rem;
      const U256 divisor = Pow10(drop);
      U256 q = drop == 0 ? v : U256::Div(v, divisor, rem);
      if (drop > 0) {
        U256 twice = rem;
        twice.ShiftLeft1();
        const int c = Compare(twice, divisor);
        // Twice the remainder against the divisor tells below, at or above half. With drop 1, 25
        // becomes 2 and 35 becomes 4. Rounding up can push q to 2^96, which the fit test below
        // catches.
        if (c > 0 || (c == 0 && (q.w[0] & 1))) q.Add(U256::From(1));
      }
      if (q.FitsMantissa()) return Make(q.Low128(), scale - drop, negative);
      ++drop;
    }
  }
  // Rewrites both mantissas to the larger scale without loss: 1.5 and 0.25 become 150 and 25 at
  // scale 2. The factor is at most 10^28, so the products stay well inside 256 bits.
  static void Align(const Decimal& a, const Decimal& b, U256& va, U256& vb, int& scale) {
    scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    va = U256::From(a.Mantissa());
    vb = U256::From(b.Mantissa());
    if (a.scale_ < scale) va = U256::Mul(a.Mantissa(), Pow10(scale - a.scale_).Low128());
    if (b.scale_ < scale) vb = U256::Mul(b.Mantissa(), Pow10(scale - b.scale_).Low128());
  }
  static Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
    U256 va, vb;
    int scale;
    Align(a, b, va, vb, scale);
    const bool na = a.IsNegative();
    // Subtraction is addition with b's sign flipped, except that a zero b stays non-negative.
    const bool nb = b.IsNegative() != negateB && !b.IsZero();
    if (na == nb) {
      va.Add(vb);
      return Normalize(va, scale, na);
    }
    // With opposite signs the smaller magnitude is taken from the larger, as Sub requires, and the
    // larger one's sign wins.
    if (Compare(va, vb) >= 0) {
      va.Sub(vb);
      return Normalize(va, scale, na);
    }
    vb.Sub(va);
    return Normalize(vb, scale, nb);
  }
};

Decimal::Decimal(int64_t value) {
  // Negating in unsigned arithmetic also works for INT64_MIN, whose magnitude 2^63 has no int64
  // form.
  const uint64_t mag = value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  lo_ = mag;
  negative_ = value < 0;
}

Decimal::Decimal(uint64_t value) { lo_ = value; }

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale) {
  if (scale < 0 || scale > kMaxScale) {
    Detail::LogError("Decimal scale out of range: " + std::to_string(scale));
    return Decimal();
  }
  const UInt128 m = (static_cast<UInt128>(hi) << 64) | (static_cast<UInt128>(mid) << 32) | lo;
  return DecimalAccess::Make(m, scale, negative);
}

Decimal Decimal::MaxValue() { return DecimalAccess::Make(kMaxMantissa, 0, false); }
Decimal Decimal::MinValue() { return DecimalAccess::Make(kMaxMantissa, 0, true); }

namespace {
// Significant-digit conversion from binary floating point: "%.*e" rounds the exact binary value.
Decimal FromBinary(double value, int digits) {
  if (!std::isfinite(value)) {
    Detail::LogError("Decimal conversion of a non-finite value");
    return Decimal();
  }
  if (value == 0) return Decimal();
  // The bound is 2^96, one above the largest mantissa. Unlike Normalize, this path does not
  // saturate.
  if (std::fabs(value) >= 7.9228162514264338e28) {
    Detail::LogError("Decimal conversion overflow");
    return Decimal();
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
  // buf: [-]d.ddddde[+-]xx
  const char* p = buf;
  const bool negative = *p == '-';
  if (negative) ++p;
  uint64_t mant = 0;
  int count = 0;
  // Collects the digits and skips whatever stands between them, so the decimal separator's
  // character does not matter.
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') {
      mant = mant * 10 + static_cast<uint64_t>(*p - '0');
      ++count;
    }
  }
  const int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
  // Digits after the point, less the exponent. 1.5 at 15 digits prints as 1.50000000000000e+00:
  // mantissa 150000000000000, scale 14, which the trimming below reduces to 15 at scale 1.
  int scale = (count - 1) - exp10;
  U256 v = U256::From(mant);
  // A negative scale means zeros are missing before the point, so they are multiplied in.
  if (scale < 0) {
    v = U256::Mul(mant, Pow10(-scale).Low128());
    scale = 0;
  }
  Decimal d = DecimalAccess::Normalize(v, scale, negative);
  // Trailing zeros of the significant digits are not kept.
  UInt128 m = d.Mantissa();
  int s = d.Scale();
  while (s > 0 && m % 10 == 0) {
    m /= 10;
    --s;
  }
  return DecimalAccess::Make(m, s, negative);
}
}  // namespace

Decimal Decimal::FromDouble(double value) { return FromBinary(value, 15); }
Decimal Decimal::FromFloat(float value) { return FromBinary(static_cast<double>(value), 7); }

std::string Decimal::ToString() const {
  UInt128 m = Mantissa();
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m != 0);
  // Pads so that one digit is left before the point: mantissa 5 at scale 3 becomes 0005, then
  // 0.005. Trailing zeros within the scale are kept.
  if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, static_cast<size_t>(scale_ + 1) - digits.size(), '0');
  if (scale_ > 0) digits.insert(digits.size() - scale_, 1, '.');
  if (IsNegative()) digits.insert(0, 1, '-');
  return digits;
}

double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

Decimal Decimal::Truncate(Decimal d) {
  UInt128 m = d.Mantissa();
  for (int i = 0; i < d.scale_; ++i) m /= 10;
  return DecimalAccess::Make(m, 0, d.negative_);
}

Decimal Decimal::Floor(Decimal d) {
  const Decimal t = Truncate(d);
  // Truncation moves negative values up, so a lost fraction costs one more: -2.5 gives -2, then
  // -3. The sign is read from d because -0.5 truncates to an unsigned zero.
  if (d.IsNegative() && t != d) return t - Decimal(1);
  return t;
}

Decimal Decimal::Ceiling(Decimal d) {
  const Decimal t = Truncate(d);
  if (!d.IsNegative() && t != d) return t + Decimal(1);
  return t;
}

namespace {
Decimal RoundTo(Decimal d, int decimals, bool awayFromZero) {
  if (decimals < 0) decimals = 0;
  // Nothing to round; the value keeps its scale and is not padded with zeros.
  if (decimals >= d.Scale()) return d;
  const int drop = d.Scale() - decimals;
  U256 rem;
  const U256 divisor = Pow10(drop);
  U256 q = U256::Div(U256::From(d.Mantissa()), divisor, rem);
  U256 twice = rem;
  twice.ShiftLeft1();
  const int c = Compare(twice, divisor);
  // Ties go to the even digit unless awayFromZero is set: 2.5 gives 2 or 3. At least one digit was
  // dropped, so q still fits 96 bits after the increment.
  if (c > 0 || (c == 0 && (awayFromZero || (q.w[0] & 1)))) q.Add(U256::From(1));
  return DecimalAccess::Make(q.Low128(), decimals, d.IsNegative());
}
}  // namespace

Decimal Decimal::Round(Decimal d, int decimals) { return RoundTo(d, decimals, false); }
Decimal Decimal::RoundAwayFromZero(Decimal d, int decimals) { return RoundTo(d, decimals, true); }
Decimal Decimal::Abs(Decimal d) { return DecimalAccess::Make(d.Mantissa(), d.scale_, false); }

int64_t Decimal::ToInt64() const {
  const UInt128 m = Truncate(*this).Mantissa();
  if (!IsNegative() && m > static_cast<UInt128>(INT64_MAX)) {
    Detail::LogError("Decimal to Int64 overflow: " + ToString());
    return INT64_MAX;
  }
  // The negative side reaches one further, to 2^63, so INT64_MIN converts without an error.
  if (IsNegative() && m > static_cast<UInt128>(INT64_MAX) + 1) {
    Detail::LogError("Decimal to Int64 overflow: " + ToString());
    return INT64_MIN;
  }
  return IsNegative() ? static_cast<int64_t>(uint64_t(0) - static_cast<uint64_t>(m)) : static_cast<int64_t>(m);
}

uint64_t Decimal::ToUInt64() const {
  const UInt128 m = Truncate(*this).Mantissa();
  // Tested after truncation, so -0.5 gives 0 without a log entry.
  if (IsNegative() && m != 0) {
    Detail::LogError("Decimal to UInt64 overflow: " + ToString());
    return 0;
  }
  if (m > static_cast<UInt128>(UINT64_MAX)) {
    Detail::LogError("Decimal to UInt64 overflow: " + ToString());
    return UINT64_MAX;
  }
  return static_cast<uint64_t>(m);
}

int32_t Decimal::ToInt32() const {
  const int64_t v = ToInt64();
  if (v > INT32_MAX || v < INT32_MIN) {
    Detail::LogError("Decimal to Int32 overflow: " + ToString());
    return v > 0 ? INT32_MAX : INT32_MIN;
  }
  return static_cast<int32_t>(v);
}

Decimal Decimal::operator-() const { return DecimalAccess::Make(Mantissa(), scale_, !negative_); }

Decimal operator+(const Decimal& a, const Decimal& b) { return DecimalAccess::AddSigned(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return DecimalAccess::AddSigned(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  // The exact product has up to 192 bits and a scale up to 56; Normalize rounds it once.
  return DecimalAccess::Normalize(U256::Mul(a.Mantissa(), b.Mantissa()), a.scale_ + b.scale_,
                                  a.IsNegative() != b.IsNegative());
}

// Returns false only for a zero divisor, leaving out untouched. A quotient beyond the range still
// returns true, with the saturated value.
bool Decimal::TryDivide(const Decimal& a, const Decimal& b, Decimal& out) {
  if (b.IsZero()) return false;
  const bool negative = a.IsNegative() != b.IsNegative();
  int scale = a.scale_ - b.scale_;
  U256 num = U256::From(a.Mantissa());
  // The divisor has more decimals, so the dividend is scaled up to match: 1 / 0.5 becomes 10 / 5
  // at scale 0.
  if (scale < 0) {
    num = U256::Mul(a.Mantissa(), Pow10(-scale).Low128());
    scale = 0;
  }
  const U256 den = U256::From(b.Mantissa());
  U256 rem;
  U256 q = U256::Div(num, den, rem);
  if (!q.FitsMantissa()) {
    // Too large even without decimals (possible only when scale is 0 after alignment).
    out = DecimalAccess::Normalize(q, scale, negative);
    return true;
  }
  // More decimals while the division is inexact and they fit.
  while (!rem.IsZero() && scale < kMaxScale) {
    // Produces one more decimal from the remainder. 1 / 4 starts with q 0, rem 1, then gains 2 and
    // 5 and stops at 0.25 with rem 0.
    U256 r10 = rem;
    r10.MulSmall(10);
    U256 nextRem;
    const U256 digit = U256::Div(r10, den, nextRem);
    U256 q10 = q;
    q10.MulSmall(10);
    q10.Add(digit);
    // q and rem are replaced only once the longer quotient is known to fit, so they still belong
    // together for the final rounding.
    if (!q10.FitsMantissa()) break;
    q = q10;
    rem = nextRem;
    ++scale;
  }
  if (!rem.IsZero()) {
    U256 twice = rem;
    twice.ShiftLeft1();
    const int c = Compare(twice, den);
    if (c > 0 || (c == 0 && (q.w[0] & 1))) q.Add(U256::From(1));
  }
  // Rounding up may have carried q past 96 bits, so it goes through Normalize again.
  out = DecimalAccess::Normalize(q, scale, negative);
  return true;
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  Decimal r;
  if (!Decimal::TryDivide(a, b, r)) {
    Detail::LogError("Decimal division by zero");
    return Decimal();
  }
  return r;
}

Decimal operator%(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) {
    Detail::LogError("Decimal division by zero");
    return Decimal();
  }
  // a - b * trunc(a / b), exact because the quotient is truncated before rounding matters.
  U256 va, vb;
  int scale;
  DecimalAccess::Align(a, b, va, vb, scale);
  U256 rem;
  // On a common scale the integer remainder is the answer: 5.5 % 2 is 55 % 20 = 15 at scale 1, or
  // 1.5. The sign follows a, so -7 % 3 is -1.
  U256::Div(va, vb, rem);
  return DecimalAccess::Normalize(rem, scale, a.IsNegative());
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  const bool na = a.IsNegative(), nb = b.IsNegative();
  if (a.IsZero() && b.IsZero()) return std::strong_ordering::equal;
  if (na != nb) return na ? std::strong_ordering::less : std::strong_ordering::greater;
  U256 va, vb;
  int scale;
  // Compares by value, not representation: 1.0 and 1.00 both align to 100 at scale 2 and are
  // equal.
  DecimalAccess::Align(a, b, va, vb, scale);
  int c = Compare(va, vb);
  if (na) c = -c;
  return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

namespace {
constexpr int kMaxParseScale = 70;  // 10^70 and the 60 digits kept still fit the 256-bit intermediate
}  // namespace

// Accepts surrounding whitespace, one sign, and digits with at most one point; exponents and group
// separators fail. ".5" and "5." are valid, "." is not. out is written only on success.
bool Decimal::TryParse(std::string_view s, Decimal& out) {
  auto isWhite = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && isWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && isWhite(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  U256 v;
  int scale = 0;
  int digits = 0;
  bool point = false;
  bool any = false;
  bool sticky = false;
  for (char c : s) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    any = true;
    // Digits past what an intermediate can hold (60 significant ones, or far below any decimal's
    // scale, whose power of ten would overflow it) only matter for rounding: whether any of them
    // is not zero is kept as one digit past the last.
    if (digits < 60 && !(point && scale >= kMaxParseScale)) {
      v.MulSmall(10);
      v.Add(U256::From(static_cast<uint64_t>(c - '0')));
      // Leading zeros do not use up the digit allowance: 0.0001 counts one digit but reaches scale
      // 4.
      if (!v.IsZero()) ++digits;
      if (point) ++scale;
    } else if (!point) {
      return false;  // far beyond the range
    } else if (c != '0') {
      sticky = true;
    }
  }
  if (!any) return false;
  // The extra 1 lifts a value above an exact tie, so half-to-even rounding sees that something
  // nonzero followed.
  if (sticky) {
    v.MulSmall(10);
    v.Add(U256::From(1));
    ++scale;
  }
  Decimal r = DecimalAccess::Normalize(v, scale, negative);
  if (r == MaxValue() || r == MinValue()) {
    // Normalize saturates on overflow; tell overflow from the exact limit.
    U256 limit = U256::From(kMaxMantissa);
    U256 scaled = Pow10(scale);
    U256 rem;
    const U256 whole = U256::Div(v, scaled, rem);
    if (Compare(whole, limit) > 0) return false;
  }
  out = r;
  return true;
}

}  // namespace Engine
