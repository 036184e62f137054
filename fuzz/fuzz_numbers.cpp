// Invariant number parsing and decimals: what parses writes back and parses to the same value.
#include <cmath>
#include <string>

#include "FuzzInput.h"
#include "engine/dotnet/Decimal.h"
#include "engine/dotnet/Numeric.h"

// Tries one text with each parser, ignoring most results, and holds decimals to a round trip.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  const std::string_view text = Fuzz::Text(data, size);
  int32_t i32;
  int64_t i64;
  uint64_t u64;
  double d;
  float f;
  bool b;
  Engine::Numeric::TryParseInt32(text, i32);
  Engine::Numeric::TryParseInt64(text, i64);
  Engine::Numeric::TryParseUInt64(text, u64, false);
  if (Engine::Numeric::TryParseDouble(text, d)) {
    Engine::Numeric::TruncateToInt64(d);
    // The input length picks the digit count, 0 to 19: a 23-byte text rounds to 3 digits.
    Engine::Numeric::Round(d, static_cast<int>(size % 20));
  }
  Engine::Numeric::TryParseFloat(text, f);
  Engine::Numeric::TryParseBool(text, b);
  Engine::Decimal dec;
  if (Engine::Decimal::TryParse(text, dec)) {
    // A .NET decimal has 0 to 28 digits after the point.
    Fuzz::Check(dec.Scale() >= 0 && dec.Scale() <= 28);
    Engine::Decimal back;
    // The && keeps back from being compared unless it was parsed.
    Fuzz::Check(Engine::Decimal::TryParse(dec.ToString(), back) && back == dec);
    dec.ToDouble();
  }
  return 0;
}
