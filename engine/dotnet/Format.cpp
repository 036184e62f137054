/*
 * Turns integers, binary floats and decimals into text under one-letter formats such as F2, custom
 * patterns such as #,##0.00, and composite strings with {index,alignment:format} items. Numeric
 * entry points wrap the value in a NumberSource and pass it to FormatNumber, which picks the
 * default form, a standard letter or a custom pattern. Apart from a few direct integer and decimal
 * paths, the value is first reduced to Digits, so that rounding, padding and grouping work on
 * decimal text whatever the source type. FormatList expands its items through FormatArg::ToString,
 * which joins the same route for numbers. Formats it cannot use are logged and still yield text.
 */
#include "engine/dotnet/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/dotnet/LogShim.h"

namespace Engine {
namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^exp, sign apart. Zero has no digits.
struct Digits {
  bool negative = false;
  std::string d;
  // Place of the decimal point relative to the first digit: 120 is held as d = "12", exp = 3, and
  // 0.05 as d = "5", exp = -1.
  int exp = 0;

  bool IsZero() const { return d.empty(); }
  void StripTrailingZeros() {
    while (!d.empty() && d.back() == '0') d.pop_back();
    // Zero has one representation, so no exponent left over from before rounding can add integer
    // places later.
    if (d.empty()) exp = 0;
  }
  // Keeps `count` leading digits, rounding half away from zero on the digit that follows.
  void RoundAt(int count) {
    // Nothing lies beyond the cut, so the value stays as it is; places that are missing read as
    // zeros through At.
    if (static_cast<int>(d.size()) <= count) return;
    // A negative count puts the cut left of the first digit with at least one zero between, so the
    // value is below a tenth of the last kept unit and can only become zero.
    if (count < 0) {
      d.clear();
      exp = 0;
      return;
    }
    // count may be 0 here: 0.6 cut to no decimals has d = "6", exp = 0, so the first digit
    // decides, nothing is kept, and the carry below makes d = "1", exp = 1.
    const bool up = d[static_cast<size_t>(count)] >= '5';
    d.resize(static_cast<size_t>(count));
    if (up) {
      int i = count - 1;
      // The carry runs left through nines, turning each into zero, until a digit can absorb it.
      while (i >= 0 && d[static_cast<size_t>(i)] == '9') {
        d[static_cast<size_t>(i)] = '0';
        --i;
      }
      if (i >= 0) {
        ++d[static_cast<size_t>(i)];
      } else {
        // With nothing left to absorb the carry, the number gains a place: 996 cut to two digits
        // goes from "99" to "00" to "100", exp 3 becomes 4, and stripping leaves "1", which reads
        // as 1000.
        d.insert(d.begin(), '1');
        ++exp;
      }
    }
    StripTrailingZeros();
  }
  // Positions on either side of the stored digits read as '0', so callers can walk leading places
  // (exp below zero) and stripped trailing zeros without checking bounds.
  char At(int i) const { return i >= 0 && i < static_cast<int>(d.size()) ? d[static_cast<size_t>(i)] : '0'; }
};

Digits FromUnsigned(uint64_t mag, bool negative) {
  Digits r;
  r.negative = negative;
  if (mag == 0) return r;
  r.d = std::to_string(mag);
  // The exponent must be taken before the zeros are stripped: 1200 has exp 4 and then keeps only
  // "12".
  r.exp = static_cast<int>(r.d.size());
  r.StripTrailingZeros();
  return r;
}

// Parses "[-]d.ddde[+-]x" as produced by printf %e or to_chars scientific.
Digits FromScientificText(const char* text) {
  Digits r;
  const char* p = text;
  if (*p == '-') {
    r.negative = true;
    ++p;
  }
  // Collecting digits alone passes over the decimal point, whichever character the C locale makes
  // printf write.
  for (; *p && *p != 'e' && *p != 'E'; ++p) {
    if (*p >= '0' && *p <= '9') r.d += *p;
  }
  const int e = (*p == 'e' || *p == 'E') ? std::atoi(p + 1) : 0;
  size_t lead = 0;
  while (lead < r.d.size() && r.d[lead] == '0') ++lead;
  if (lead == r.d.size()) {
    r.d.clear();
    r.exp = 0;
    return r;
  }
  r.d.erase(0, lead);
  // Scientific text has one digit before its point and Digits has none, hence the extra one:
  // "1.50e+02" gives "150" with exp 3, stripped to "15", that is 0.15 x 1000.
  r.exp = e + 1;
  r.StripTrailingZeros();
  return r;
}

// Significant digits of a binary float: 15 for double and 7 for float, except the shortest form
// that reads back (significant == 0).
Digits FromBinary(double v, int significant, bool isFloat) {
  char buf[64];
  if (significant == 0) {
    // The cast to float matters: the shortest digits that identify 0.1f are just "1", but the same
    // value seen as a double needs many more. to_chars writes no terminator, so one byte of the
    // buffer is held back for it.
    std::to_chars_result res = isFloat
        ? std::to_chars(buf, buf + sizeof buf - 1, static_cast<float>(v), std::chars_format::scientific)
        : std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific);
    *res.ptr = '\0';
  } else {
    // %e prints one digit before the point, so the precision passed is one less than the
    // significant digits wanted.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
  }
  Digits r = FromScientificText(buf);
  // Negative zero loses its sign here and prints as plain zero.
  r.negative = std::signbit(v) && !r.IsZero();
  return r;
}

// Peels the mantissa digit by digit from the low end and places the point by the scale: 1.50 has
// mantissa 150 and scale 2, so exp is 3 - 2 = 1. Stripping then leaves "15", so the stored
// trailing zeros do not survive this conversion.
Digits FromDecimal(const Decimal& v) {
  Digits r;
  UInt128 m = v.Mantissa();
  if (m == 0) return r;
  while (m != 0) {
    r.d.insert(r.d.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  }
  r.exp = static_cast<int>(r.d.size()) - v.Scale();
  r.negative = v.IsNegative();
  r.StripTrailingZeros();
  return r;
}

// Writes the sign before padding, so the minimum width counts digits only: -5 with two digits and
// letter E gives "E-05".
void AppendExponent(std::string& out, int e, char letter, int minDigits, bool plusSign) {
  out += letter;
  if (e < 0) {
    out += '-';
    e = -e;
  } else if (plusSign) {
    out += '+';
  }
  std::string s = std::to_string(e);
  if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
  out += s;
}

// Integer part digits of a rounded number ("0" when it has none), optionally grouped by three.
std::string IntegerPart(const Digits& n, bool group) {
  std::string s;
  if (n.exp <= 0) {
    s = "0";
  } else {
    // Runs to exp rather than to the end of the digits, so "12" with exp 4 gives back "1200".
    for (int i = 0; i < n.exp; ++i) s += n.At(i);
  }
  if (group) {
    std::string g;
    const int len = static_cast<int>(s.size());
    for (int i = 0; i < len; ++i) {
      g += s[static_cast<size_t>(i)];
      const int rest = len - 1 - i;
      // A comma follows a digit when the count of digits still to come is a positive multiple of
      // three; in 1234567 that holds after the 1 (six left) and the 4 (three left).
      if (rest > 0 && rest % 3 == 0) g += ',';
    }
    s = g;
  }
  return s;
}

std::string Fixed(Digits n, int decimals, bool group) {
  // exp counts the digits before the point, so adding the decimals gives the number of digits to
  // keep. Rounding comes first because a carry can change exp, and a value that becomes zero, such
  // as -0.001 at two decimals, must print without its sign.
  n.RoundAt(n.exp + decimals);
  std::string out;
  if (n.negative && !n.IsZero()) out += '-';
  out += IntegerPart(n, group);
  if (decimals > 0) {
    out += '.';
    for (int i = 0; i < decimals; ++i) out += n.At(n.exp + i);
  }
  return out;
}

// Positional text of the digits without sign or exponent.
std::string Plain(const Digits& n) {
  // Expects a nonzero value, as zero has no digits to put after "0."; callers return "0" before
  // reaching this.
  std::string out;
  if (n.exp <= 0) {
    out += "0.";
    // A negative exp is the number of zeros between the point and the first digit: "12" with exp
    // -3 gives 0.00012.
    out.append(static_cast<size_t>(-n.exp), '0');
    out += n.d;
    return out;
  }
  for (int i = 0; i < n.exp; ++i) out += n.At(i);
  if (static_cast<int>(n.d.size()) > n.exp) {
    out += '.';
    out.append(n.d, static_cast<size_t>(n.exp), std::string::npos);
  }
  return out;
}

std::string General(Digits n, int precision, char expLetter) {
  if (precision > 0) n.RoundAt(precision);
  if (n.IsZero()) return "0";
  std::string out;
  if (n.negative) out += '-';
  const int maxDigits = precision > 0 ? precision : static_cast<int>(n.d.size());
  // Both tests use the rounded exponent. 12345 at precision 3 becomes "123" with exp 5, which
  // exceeds 3, so it prints as 1.23E+04; at the small end 0.0001 (exp -3) stays positional and
  // 0.00001 becomes 1E-05.
  if (n.exp > maxDigits || n.exp < -3) {
    out += n.d[0];
    if (n.d.size() > 1) {
      out += '.';
      out.append(n.d, 1, std::string::npos);
    }
    AppendExponent(out, n.exp - 1, expLetter, 2, true);
    return out;
  }
  return out + Plain(n);
}

std::string Scientific(Digits n, int precision, char letter) {
  // One digit goes before the point, so precision + 1 are kept. A carry is absorbed by the
  // exponent: 999.96 at precision 3 becomes "1" with exp 4 and prints as 1.000E+003.
  n.RoundAt(precision + 1);
  std::string out;
  if (n.negative && !n.IsZero()) out += '-';
  out += n.IsZero() ? '0' : n.d[0];
  if (precision > 0) {
    out += '.';
    for (int i = 1; i <= precision; ++i) out += n.At(i);
  }
  AppendExponent(out, n.IsZero() ? 0 : n.exp - 1, letter, 3, true);
  return out;
}

// --- custom formats ---------------------------------------------------------------------------

std::vector<std::string> SplitSections(std::string_view f) {
  std::vector<std::string> sections(1);
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    // Escapes and quotes are copied with their marks, because Analyse and ApplyCustom interpret
    // them again; here they only keep a ';' inside them from splitting.
    if (c == '\\' && i + 1 < f.size()) {
      sections.back() += c;
      sections.back() += f[++i];
    } else if (c == '\'' || c == '"') {
      size_t j = f.find(c, i + 1);
      if (j == std::string_view::npos) j = f.size() - 1;
      sections.back().append(f.substr(i, j - i + 1));
      // Once three sections exist, a further ';' stays in the third as ordinary text.
      i = j;
    } else if (c == ';' && sections.size() < 3) {
      sections.emplace_back();
    } else {
      sections.back() += c;
    }
  }
  return sections;
}

// What a pattern section asks for, gathered in a first pass because the digits must be scaled and
// rounded before the first character can be written.
struct CustomLayout {
  int intPlaceholders = 0;
  int minInt = 0;  // placeholders from the first '0' to the point
  int maxDec = 0;
  // Decimals up to the last '0' after the point; "0.0#0#" has maxDec 4 and minDec 3.
  int minDec = 0;
  bool group = false;
  // Each of these commas divides the value by 1000.
  int scaleCommas = 0;
  int percent = 0;
  int permille = 0;
  bool scientific = false;
  int expDigits = 0;
  bool expPlus = false;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

CustomLayout Analyse(std::string_view f) {
  CustomLayout L;
  bool point = false;
  bool seenZero = false;
  int pendingCommas = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '\'' || c == '"') {
      const size_t j = f.find(c, i + 1);
      i = j == std::string_view::npos ? f.size() : j;
      continue;
    }
    if (IsPlaceholder(c)) {
      // A comma's meaning depends on what follows: an integer placeholder makes it grouping, the
      // point or the end of the pattern makes it scaling. "#,##0,," therefore groups and divides
      // by a million, showing 1234567890 as 1,235.
      if (pendingCommas > 0 && !point && L.intPlaceholders > 0) L.group = true;
      pendingCommas = 0;
      if (!point) {
        ++L.intPlaceholders;
        if (c == '0') seenZero = true;
        if (seenZero) ++L.minInt;
      } else {
        ++L.maxDec;
        if (c == '0') L.minDec = L.maxDec;
      }
    } else if (c == ',') {
      if (!point) ++pendingCommas;
    } else if (c == '.') {
      if (!point) {
        L.scaleCommas += pendingCommas;
        pendingCommas = 0;
        point = true;
      }
    } else if (c == '%') {
      ++L.percent;
    } else if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < f.size() &&
               static_cast<unsigned char>(f[i + 1]) == 0x80 && static_cast<unsigned char>(f[i + 2]) == 0xB0) {
      // The per mille sign takes three bytes in UTF-8, so the other two are skipped.
      ++L.permille;
      i += 2;
    } else if ((c == 'E' || c == 'e') && !L.scientific) {
      size_t j = i + 1;
      bool plus = false;
      if (j < f.size() && (f[j] == '+' || f[j] == '-')) {
        plus = f[j] == '+';
        ++j;
      }
      int zeros = 0;
      while (j < f.size() && f[j] == '0') {
        ++zeros;
        ++j;
      }
      // An E without zeros after it is plain text. Otherwise the zeros are consumed here so that
      // they do not count as digit placeholders.
      if (zeros > 0) {
        L.scientific = true;
        L.expDigits = zeros;
        L.expPlus = plus;
        i = j - 1;
      }
    }
  }
  if (!point) L.scaleCommas += pendingCommas;
  return L;
}

std::string ApplyCustom(std::string_view f, Digits n, bool writeSign) {
  const CustomLayout L = Analyse(f);
  // Scaling only moves the point, so no precision is lost: 0.256 under "0.0%" goes from exp 0 to
  // exp 2 and prints as 25.6%.
  n.exp += 2 * L.percent + 3 * L.permille - 3 * L.scaleCommas;
  // Zero must not keep the shift, or a percent pattern would give it two integer digits.
  if (n.IsZero()) n.exp = 0;
  int expValue = 0;
  if (L.scientific && !n.IsZero()) {
    // The exponent takes up whatever leaves as many integer digits as there are placeholders:
    // 12345 under "0.00E+00" has exp 5 and one placeholder, so expValue is 4 and the result is
    // 1.23E+04.
    const int lead = L.intPlaceholders > 0 ? L.intPlaceholders : 1;
    expValue = n.exp - lead;
    n.exp = lead;
  }
  n.RoundAt(n.exp + L.maxDec);
  if (L.scientific && !n.IsZero() && n.exp > (L.intPlaceholders > 0 ? L.intPlaceholders : 1)) {
    // Rounding carried into a new digit.
    --n.exp;
    ++expValue;
  }
  // Stays empty for values below one unless minInt pads it, which is why 0.5 under "#.##" prints
  // as .5.
  std::string intDigits;
  for (int i = 0; i < n.exp; ++i) intDigits += n.At(i);
  if (static_cast<int>(intDigits.size()) < L.minInt) intDigits.insert(0, static_cast<size_t>(L.minInt) - intDigits.size(), '0');
  // Built to the full maxDec, then trimmed of zeros down to minDec: 1.5 under "0.00#" goes from
  // "500" to "50".
  std::string frac;
  for (int i = 0; i < L.maxDec; ++i) frac += n.At(n.exp + i);
  while (static_cast<int>(frac.size()) > L.minDec && frac.back() == '0') frac.pop_back();

  std::string out;
  // The minus comes ahead of the whole section, including any literal prefix.
  if (writeSign && n.negative && !n.IsZero()) out += '-';
  const int P = L.intPlaceholders;
  const int T = static_cast<int>(intDigits.size());
  auto emitDigit = [&](int j) {
    out += intDigits[static_cast<size_t>(j)];
    const int rest = T - 1 - j;
    if (L.group && rest > 0 && rest % 3 == 0) out += ',';
  };
  bool point = false;
  bool intEmitted = false;
  int k = 0;  // integer placeholder index
  int fi = 0;  // fraction placeholder index
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '\\') {
      if (i + 1 < f.size()) out += f[++i];
      continue;
    }
    if (c == '\'' || c == '"') {
      const size_t j = f.find(c, i + 1);
      const size_t end = j == std::string_view::npos ? f.size() : j;
      out.append(f.substr(i + 1, end - i - 1));
      i = end;
      continue;
    }
    if (IsPlaceholder(c) && !point) {
      if (k == 0) {
        // The first placeholder also takes the digits that exceed the placeholder count, and the
        // rest take one each. 1234 under "0-00" has T = 4 and P = 3, so "12" is written here and
        // the result is 12-34.
        for (int j = 0; j < T - (P - 1); ++j) emitDigit(j);
      } else {
        // Digits are aligned to the right end of the placeholders; a negative index means the
        // number is too short for this one, which then writes nothing.
        const int j = T - (P - k);
        if (j >= 0) emitDigit(j);
      }
      ++k;
      intEmitted = true;
      continue;
    }
    if (IsPlaceholder(c) && point) {
      if (fi < static_cast<int>(frac.size())) out += frac[static_cast<size_t>(fi)];
      ++fi;
      continue;
    }
    if (c == '.' && !point) {
      point = true;
      // With no integer placeholder to carry them, the integer digits are written just before the
      // point, so 12.5 under ".00" gives 12.50.
      if (!intEmitted && P == 0) {
        for (int j = 0; j < T; ++j) emitDigit(j);
        intEmitted = true;
      }
      // The point disappears with its decimals: 3 under "0.#" is just 3.
      if (!frac.empty()) out += '.';
      continue;
    }
    if (c == ',') continue;
    // Steps over the same sign and zeros that Analyse consumed, so that they are not treated as
    // placeholders.
    if ((c == 'E' || c == 'e') && L.scientific) {
      size_t j = i + 1;
      if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
      while (j < f.size() && f[j] == '0') ++j;
      AppendExponent(out, expValue, c, L.expDigits, L.expPlus);
      i = j - 1;
      continue;
    }
    out += c;
  }
  return out;
}

std::string Custom(std::string_view format, const Digits& n) {
  const auto sections = SplitSections(format);
  if (sections.size() == 1) return ApplyCustom(sections[0], n, true);
  // Zero section (third) applies to a value that is zero once rounded by the first section.
  Digits probe = n;
  const CustomLayout L0 = Analyse(sections[0]);
  probe.exp += 2 * L0.percent + 3 * L0.permille - 3 * L0.scaleCommas;
  probe.RoundAt(probe.exp + L0.maxDec);
  // A zero or negative section is applied without an automatic minus, since the section itself
  // decides how the value is marked. An empty one falls through to the first section, which does
  // write the sign.
  if (probe.IsZero() && sections.size() == 3 && !sections[2].empty()) return ApplyCustom(sections[2], n, false);
  if (n.negative && !probe.IsZero() && !sections[1].empty()) return ApplyCustom(sections[1], n, false);
  return ApplyCustom(sections[0], n, true);
}

// Standard specifier: one letter and an optional precision of up to two digits.
bool ParseStandard(std::string_view f, char& letter, int& precision) {
  // Length is capped at a letter and two digits, so precision stays within 0..99, or -1 when
  // absent. A false result makes the caller treat the text as a custom pattern; letter is set only
  // on success.
  if (f.empty() || f.size() > 3) return false;
  const char c = f[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  precision = -1;
  if (f.size() > 1) {
    int p = 0;
    for (size_t i = 1; i < f.size(); ++i) {
      if (f[i] < '0' || f[i] > '9') return false;
      p = p * 10 + (f[i] - '0');
    }
    precision = p;
  }
  letter = c;
  return true;
}

enum class Kind { Integer, Double, Float, Decimal };

// One value of any supported type; kind tells which fields hold it: negative and mag for integers,
// real for both float kinds, dec for decimals.
struct NumberSource {
  Kind kind;
  bool negative = false;
  uint64_t mag = 0;  // integers
  // Width of the original integer type, needed by X to cut a negative value to the right number of
  // hex digits.
  int bits = 64;
  bool isSigned = true;
  int64_t signedValue = 0;
  double real = 0;
  Decimal dec;

  // Digits of the value; binary floats keep 15 (double) or 7 (float) significant digits unless a
  // format asks for more.
  Digits Exact(int significant = 0) const {
    switch (kind) {
      case Kind::Integer: return FromUnsigned(mag, negative);
      case Kind::Double: return FromBinary(real, significant > 15 ? (significant > 17 ? 17 : significant) : 15, false);
      case Kind::Float: return FromBinary(real, significant > 7 ? (significant > 9 ? 9 : significant) : 7, true);
      case Kind::Decimal: return FromDecimal(dec);
    }
    return {};
  }
};

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v > 0 ? "Infinity" : "-Infinity";
}

std::string FormatNumber(const NumberSource& src, std::string_view format) {
  // Tested before the format is looked at, so NaN and the infinities print the same under every
  // format.
  if ((src.kind == Kind::Double || src.kind == Kind::Float) && !std::isfinite(src.real)) return NonFinite(src.real);
  char letter = 0;
  int precision = -1;
  if (format.empty() || (ParseStandard(format, letter, precision) && (letter == 'G' || letter == 'g' || letter == 'R' || letter == 'r') && precision <= 0)) {
    switch (src.kind) {
      case Kind::Integer: return (src.negative ? "-" : "") + std::to_string(src.mag);
      // Goes past Digits because the decimal's own text keeps trailing zeros, so 1.50 stays 1.50.
      case Kind::Decimal: return src.dec.ToString();
      case Kind::Double:
      case Kind::Float: {
        const bool isFloat = src.kind == Kind::Float;
        Digits n = FromBinary(src.real, 0, isFloat);
        const int minDigits = isFloat ? 7 : 15;
        // The limit grows with the digits: 1E+15 has one digit and exp 16, above 15, so it takes
        // an exponent, while 1234567890123456 has sixteen digits and stays positional.
        const int digits = static_cast<int>(n.d.size()) > minDigits ? static_cast<int>(n.d.size()) : minDigits;
        const char e = (letter == 'g' || letter == 'r') ? 'e' : 'E';
        // Precision fixed at the digit count so the shortest digits are kept, with the switch to
        // exponent form at 10^15 (double) or 10^7 (float).
        if (n.IsZero()) return "0";
        std::string out;
        if (n.negative) out += '-';
        if (n.exp > digits || n.exp < -3) {
          out += n.d[0];
          if (n.d.size() > 1) {
            out += '.';
            out.append(n.d, 1, std::string::npos);
          }
          AppendExponent(out, n.exp - 1, e, 2, true);
          return out;
        }
        return out + Plain(n);
      }
    }
  }
  if (!ParseStandard(format, letter, precision)) return Custom(format, src.Exact());
  const char upper = letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
  switch (upper) {
    case 'D':
      if (src.kind != Kind::Integer) break;
      {
        std::string s = std::to_string(src.mag);
        // Zeros are inserted before the sign is added, so -5 under D3 gives -005.
        if (precision > 0 && static_cast<int>(s.size()) < precision) s.insert(0, static_cast<size_t>(precision) - s.size(), '0');
        return (src.negative ? "-" : "") + s;
      }
    case 'X':
      if (src.kind != Kind::Integer) break;
      {
        // Rebuilds the two's complement pattern from the magnitude. For a 32-bit -1 the
        // subtraction gives 64 one bits and the mask below keeps 32, printing FFFFFFFF.
        uint64_t bitsValue = src.negative ? uint64_t(0) - src.mag : src.mag;
        // A shift by the full 64 bits would be undefined, so 64-bit values skip the mask.
        if (src.bits < 64) bitsValue &= (uint64_t{1} << src.bits) - 1;
        char buf[32];
        std::snprintf(buf, sizeof buf, letter == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bitsValue));
        std::string s = buf;
        if (precision > 0 && static_cast<int>(s.size()) < precision) s.insert(0, static_cast<size_t>(precision) - s.size(), '0');
        return s;
      }
    case 'F':
      return Fixed(src.Exact(), precision < 0 ? 2 : precision, false);
    case 'N':
      return Fixed(src.Exact(), precision < 0 ? 2 : precision, true);
    case 'P': {
      Digits n = src.Exact();
      // Zero keeps exp 0, as otherwise the integer part would come out as "00".
      if (!n.IsZero()) n.exp += 2;
      std::string s = Fixed(n, precision < 0 ? 2 : precision, true);
      return s + " %";
    }
    case 'C': {
      std::string s = Fixed(src.Exact(), precision < 0 ? 2 : precision, true);
      // Negative amounts trade the minus for parentheses. The test is on the formatted text, so an
      // amount that rounds to zero gets none.
      if (!s.empty() && s[0] == '-') return "(\u00A4" + s.substr(1) + ")";
      return "\u00A4" + s;
    }
    case 'E':
      // Asks for the digit before the point as well. For binary floats Exact caps the request at
      // 17 or 9 digits, and any further places print as zeros.
      return Scientific(src.Exact((precision < 0 ? 6 : precision) + 1), precision < 0 ? 6 : precision, letter);
    case 'G':
      return General(src.Exact(precision), precision, letter == 'g' ? 'e' : 'E');
    case 'R':
      // Reached only when R carries a nonzero precision. That precision is dropped, and the bare
      // letter is handled at the top, so this recurses once.
      return FormatNumber(src, "R");
    default:
      break;
  }
  Detail::LogWarning("Unsupported number format \"" + std::string(format) + "\"");
  // The empty format is answered by the default form above, so the fallback cannot come back here.
  return FormatNumber(src, {});
}

NumberSource FromInt(int64_t v, int bits) {
  NumberSource s{Kind::Integer};
  s.negative = v < 0;
  // Negating in unsigned arithmetic keeps the smallest int64_t valid: its magnitude, 2^63, does
  // not fit the signed type.
  s.mag = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  s.bits = bits;
  return s;
}
NumberSource FromUInt(uint64_t v, int bits) {
  NumberSource s{Kind::Integer};
  s.mag = v;
  s.bits = bits;
  s.isSigned = false;
  return s;
}

}  // namespace

namespace Text {
std::string ToString(int64_t v, std::string_view f) { return FormatNumber(FromInt(v, 64), f); }
std::string ToString(uint64_t v, std::string_view f) { return FormatNumber(FromUInt(v, 64), f); }
// The value is widened to 64 bits but keeps its width of 32, which only hex output uses.
std::string ToString(int32_t v, std::string_view f) { return FormatNumber(FromInt(v, 32), f); }
std::string ToString(uint32_t v, std::string_view f) { return FormatNumber(FromUInt(v, 32), f); }
std::string ToString(double v, std::string_view f) {
  NumberSource s{Kind::Double};
  s.real = v;
  return FormatNumber(s, f);
}
std::string ToString(float v, std::string_view f) {
  NumberSource s{Kind::Float};
  s.real = v;
  return FormatNumber(s, f);
}
std::string ToString(const Decimal& v, std::string_view f) {
  NumberSource s{Kind::Decimal};
  s.dec = v;
  return FormatNumber(s, f);
}
}  // namespace Text

// Kind here is the enum of FormatArg, not the one declared above. Bool and string arguments ignore
// the format text.
std::string FormatArg::ToString(std::string_view f) const {
  switch (kind_) {
    case Kind::Signed: return FormatNumber(FromInt(i_, bits_), f);
    case Kind::Unsigned: return FormatNumber(FromUInt(u_, bits_), f);
    case Kind::Bool: return i_ ? "True" : "False";
    // Narrowing back to float selects the float digit rules; as a double, 0.1f would show its
    // widening error.
    case Kind::Float: return Text::ToString(static_cast<float>(d_), f);
    case Kind::Double: return Text::ToString(d_, f);
    case Kind::String: return s_;
    case Kind::Decimal: return Text::ToString(dec_, f);
    case Kind::Date: return f.empty() ? date_.ToString() : date_.ToString(f);
    case Kind::Span: return f.empty() ? span_.ToString() : span_.ToString(f);
  }
  return {};
}

std::string FormatList(std::string_view f, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(f.size() + 16);
  bool warned = false;
  auto warn = [&](const char* what) {
    // Only the first problem in a format string is logged, however many items are bad.
    if (!warned) {
      Detail::LogWarning(std::string("Format string \"") + std::string(f) + "\": " + what);
      warned = true;
    }
  };
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '}') {
      if (i + 1 < f.size() && f[i + 1] == '}') ++i;
      else warn("unmatched '}'");
      out += '}';
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The item ends at the first '}', so a format inside an item cannot contain one.
    const size_t close = f.find('}', i + 1);
    if (close == std::string_view::npos) {
      warn("unmatched '{'");
      out.append(f.substr(i));
      break;
    }
    const std::string_view item = f.substr(i + 1, close - i - 1);
    // index[,alignment][:format]
    size_t p = 0;
    while (p < item.size() && item[p] == ' ') ++p;
    size_t idx = 0;
    bool haveIndex = false;
    // The bound stops the index from overflowing. Digits left over then match neither ',' nor ':'
    // and make the item malformed.
    while (p < item.size() && item[p] >= '0' && item[p] <= '9' && idx < 1'000'000) {
      idx = idx * 10 + static_cast<size_t>(item[p] - '0');
      haveIndex = true;
      ++p;
    }
    while (p < item.size() && item[p] == ' ') ++p;
    long alignment = 0;
    bool ok = haveIndex;
    if (ok && p < item.size() && item[p] == ',') {
      ++p;
      while (p < item.size() && item[p] == ' ') ++p;
      bool neg = false;
      if (p < item.size() && item[p] == '-') {
        neg = true;
        ++p;
      }
      bool digits = false;
      while (p < item.size() && item[p] >= '0' && item[p] <= '9' && alignment < 100'000) {
        alignment = alignment * 10 + (item[p] - '0');
        digits = true;
        ++p;
      }
      ok = digits;
      if (neg) alignment = -alignment;
      while (p < item.size() && item[p] == ' ') ++p;
    }
    std::string_view spec;
    if (ok && p < item.size()) {
      if (item[p] == ':') spec = item.substr(p + 1);
      else ok = false;
    }
    // A bad item is copied out with its braces and scanning resumes after it, so the rest of the
    // string is still formatted.
    if (!ok) {
      warn("malformed format item");
      out.append(f.substr(i, close - i + 1));
      i = close;
      continue;
    }
    if (idx >= args.size()) {
      warn("argument index out of range");
      out.append(f.substr(i, close - i + 1));
      i = close;
      continue;
    }
    std::string text = args[idx].ToString(spec);
    // Alignment is a minimum width and never cuts text: 42 under {0,6} gets four spaces in front,
    // and under {0,-6} four behind.
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() < width) {
      if (alignment > 0) text.insert(0, width - text.size(), ' ');
      else text.append(width - text.size(), ' ');
    }
    out += text;
    i = close;
  }
  return out;
}

}  // namespace Engine
