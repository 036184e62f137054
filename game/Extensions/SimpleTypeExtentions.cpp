#include "game/Extensions/SimpleTypeExtentions.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"

namespace SimpleTypeExtentions {

namespace {

struct BigNumberBand {
  uint64_t upTo;  // inclusive
  float divisor;
  const char* format;
  const char* suffix;
};

// Bands above 999; the last one reaches the top of the unsigned range.
constexpr std::array<BigNumberBand, 9> kBands{{
    {99'999ULL, 1e3f, "F1", "k"},
    {999'999ULL, 1e3f, "F0", "k"},
    {99'999'999ULL, 1e6f, "F1", "m"},
    {999'999'999ULL, 1e6f, "F0", "m"},
    {99'999'999'999ULL, 1e9f, "F1", "b"},
    {999'999'999'999ULL, 1e9f, "F0", "b"},
    {99'999'999'999'999ULL, 1e12f, "F1", "t"},
    {999'999'999'999'999ULL, 1e12f, "F0", "t"},
    {UINT64_MAX, 1e15f, "F1", "q"},
}};

constexpr uint64_t kBillion = 1'000'000'000ULL;

}  // namespace

std::string FormatToBigNumber(uint64_t Value) {
  if (Value <= 999) return std::to_string(Value);
  for (const auto& band : kBands) {
    if (Value > band.upTo) continue;
    // Through double to float, as the amount is converted for display.
    const float amount = static_cast<float>(static_cast<double>(Value));
    const float quotient = amount / band.divisor;
    return Engine::Text::ToString(quotient, band.format) + band.suffix;
  }
  return std::to_string(Value);  // unreachable: the last band ends at the largest amount
}

std::string FormatIntToBigNumber(int32_t Value) {
  // Widened as the language widens a signed value to unsigned 64 bits.
  return FormatToBigNumber(static_cast<uint64_t>(static_cast<int64_t>(Value)));
}

uint64_t FormatToNumber(uint64_t Value, uint64_t formatNumber) {
  if (Value <= formatNumber) return Value;
  // A zero step would divide by zero; there is nothing to round to, so the amount stays.
  if (formatNumber == 0) return Value;
  return Value / formatNumber * formatNumber;
}

uint64_t AutoFormatToNumber(uint64_t Value) {
  if (Value <= kBillion) return Value;
  return Value / kBillion * kBillion;
}

int32_t AutoFormatToNumber(int32_t Value) {
  const uint64_t wide = AutoFormatToNumber(static_cast<uint64_t>(static_cast<int64_t>(Value)));
  return static_cast<int32_t>(static_cast<uint32_t>(wide));
}

std::string FormatBytes(int64_t bytes) {
  if (bytes < 1000) return std::to_string(bytes) + "b";
  const float count = static_cast<float>(bytes);
  float scaled;
  const char* unit;
  if (bytes < 1'000'000LL) {
    scaled = count * std::ldexp(1.0f, -10);
    unit = "kb";
  } else if (bytes < 1'000'000'000LL) {
    scaled = count * std::ldexp(1.0f, -20);
    unit = "mb";
  } else if (bytes < 1'000'000'000'000LL) {
    scaled = count * std::ldexp(1.0f, -30);
    unit = "gb";
  } else if (bytes < 1'000'000'000'000'000LL) {
    scaled = count * std::ldexp(1.0f, -40);
    unit = "tb";
  } else {
    scaled = count * std::ldexp(1.0f, -50);
    unit = "pb";
  }
  return Engine::Text::ToString(scaled, "F1") + unit;
}

float Remap(float Value, float oldMin, float oldMax, float newMin, float newMax) {
  float t = 0.0f;
  if (oldMin != oldMax) {
    t = (Value - oldMin) / (oldMax - oldMin);
    if (std::isnan(t)) t = 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  }
  return newMin + t * (newMax - newMin);
}

int Remap(int Value, int oldMin, int oldMax, int newMin, int newMax) {
  const float r = Remap(static_cast<float>(Value), static_cast<float>(oldMin), static_cast<float>(oldMax),
                        static_cast<float>(newMin), static_cast<float>(newMax));
  return static_cast<int>(std::trunc(r));
}

namespace {

// newMin + (value - oldMin) / (oldMax - oldMin) x (newMax - newMin); false on equal old bounds.
bool DecimalRemap(const Engine::Decimal& fromMin, const Engine::Decimal& span, const Engine::Decimal& newSpan,
                  const Engine::Decimal& newMin, Engine::Decimal& out) {
  Engine::Decimal ratio;
  if (!Engine::Decimal::TryDivide(fromMin, span, ratio)) {
    Engine::Log::Error("Remap: the old range is empty (division by zero)");
    out = newMin;
    return false;
  }
  out = newMin + ratio * newSpan;
  return true;
}

}  // namespace

uint64_t Remap(uint64_t value, uint64_t oldMin, uint64_t oldMax, uint64_t newMin, uint64_t newMax) {
  // The differences wrap as unsigned values before they become decimals.
  Engine::Decimal out;
  DecimalRemap(Engine::Decimal(value - oldMin), Engine::Decimal(oldMax - oldMin), Engine::Decimal(newMax - newMin),
               Engine::Decimal(newMin), out);
  return out.ToUInt64();
}

int64_t Remap(float value, float oldMin, float oldMax, int64_t newMin, int64_t newMax) {
  Engine::Decimal out;
  DecimalRemap(Engine::Decimal::FromFloat(value - oldMin), Engine::Decimal::FromFloat(oldMax - oldMin),
               Engine::Decimal(newMax) - Engine::Decimal(newMin), Engine::Decimal(newMin), out);
  return out.ToInt64();
}

Engine::Decimal Remap(const Engine::Decimal& value, const Engine::Decimal& oldMin, const Engine::Decimal& oldMax,
                      const Engine::Decimal& newMin, const Engine::Decimal& newMax) {
  Engine::Decimal out;
  DecimalRemap(value - oldMin, oldMax - oldMin, newMax - newMin, newMin, out);
  return out;
}

uint64_t Sum(const std::vector<uint64_t>& values) {
  uint64_t total = 0;
  for (uint64_t v : values) total += v;
  return total;
}

}  // namespace SimpleTypeExtentions
