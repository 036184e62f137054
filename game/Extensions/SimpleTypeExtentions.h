#pragma once
// Number helpers: the compact big-number text every amount on screen goes through, reward-amount
// rounding, byte sizes, range remaps, range tests and sums.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/dotnet/Decimal.h"

namespace SimpleTypeExtentions {

// "999", "1.2k", "100k", "1.0m", … "18446.7q": the band is picked on the exact amount, the
// quotient is computed in single precision.
std::string FormatToBigNumber(uint64_t Value);
std::string FormatIntToBigNumber(int32_t Value);

// Value rounded down to a whole multiple of formatNumber once it is above formatNumber.
uint64_t FormatToNumber(uint64_t Value, uint64_t formatNumber);
// Amounts above 1,000,000,000 rounded down to a whole multiple of 1,000,000,000.
uint64_t AutoFormatToNumber(uint64_t Value);
int32_t AutoFormatToNumber(int32_t Value);

// "999b", "1.0kb", "1.5mb", … (decimal thresholds, binary divisors).
std::string FormatBytes(int64_t bytes);

// Clamped linear remap; newMin when the old bounds are equal.
float Remap(float Value, float oldMin, float oldMax, float newMin, float newMax);
// The float remap in single precision, truncated toward zero.
int Remap(int Value, int oldMin, int oldMax, int newMin, int newMax);
// Unclamped remaps in decimal arithmetic. Equal old bounds are a division by zero: logged, and the
// result is newMin.
uint64_t Remap(uint64_t value, uint64_t oldMin, uint64_t oldMax, uint64_t newMin, uint64_t newMax);
int64_t Remap(float value, float oldMin, float oldMax, int64_t newMin, int64_t newMax);
Engine::Decimal Remap(const Engine::Decimal& value, const Engine::Decimal& oldMin, const Engine::Decimal& oldMax,
                      const Engine::Decimal& newMin, const Engine::Decimal& newMax);

// Whether Value lies between the two bounds (in either order), both included.
template <class T>
bool InRange(const T& Value, const T& num1, const T& num2) {
  const T& lo = num1 < num2 ? num1 : num2;
  const T& hi = num1 < num2 ? num2 : num1;
  return !(Value < lo) && !(hi < Value);
}

// Wraps on overflow.
uint64_t Sum(const std::vector<uint64_t>& values);

}  // namespace SimpleTypeExtentions
