#pragma once
// Rounding, float-to-integer conversion and invariant-culture number parsing with the rules the
// game's arithmetic was designed with.
#include <cstdint>
#include <string_view>

namespace Engine {

enum class MidpointRounding { ToEven, AwayFromZero };

namespace Numeric {

// Nearest integer, ties to even (the default rounding of the language the game was designed in).
double Round(double value, MidpointRounding mode = MidpointRounding::ToEven);
// Rounded to a number of decimals (0..15), ties decided on the scaled value.
double Round(double value, int decimals, MidpointRounding mode = MidpointRounding::ToEven);
float RoundToFloat(float value);  // single-precision round, ties to even
// Rounded to the nearest integer, ties to even (an integer conversion of a rounded value).
int32_t RoundToInt(float value);

// Truncation toward zero, as a cast to an integer does. NaN gives 0 and values beyond the type's
// range saturate, so no conversion is undefined.
int32_t TruncateToInt32(double value);
int64_t TruncateToInt64(double value);
uint32_t TruncateToUInt32(double value);
uint64_t TruncateToUInt64(double value);

// Integer parse, invariant culture: optional leading white space, optional sign, decimal digits,
// optional trailing white space (allowWhite); out of range or anything else fails.
bool TryParseInt32(std::string_view text, int32_t& out, bool allowWhite = true);
bool TryParseInt64(std::string_view text, int64_t& out, bool allowWhite = true);
bool TryParseUInt64(std::string_view text, uint64_t& out, bool allowWhite = true);
// Floating-point parse, invariant culture: white space, sign, digits with one '.', optional
// exponent, thousands separators ',' between digits; "Infinity", "-Infinity", "NaN".
bool TryParseDouble(std::string_view text, double& out, bool allowWhite = true);
bool TryParseFloat(std::string_view text, float& out, bool allowWhite = true);
// "true"/"false" in any letter case, surrounding white space allowed.
bool TryParseBool(std::string_view text, bool& out);

}  // namespace Numeric
}  // namespace Engine
