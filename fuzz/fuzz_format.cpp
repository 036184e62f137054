// Composite formats with arguments of every kind, and number format specifiers.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/dotnet/DateTime.h"
#include "engine/dotnet/Decimal.h"
#include "engine/dotnet/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  // The part before the first NUL is the format, the rest one argument.
  auto parts = Fuzz::Parts(Fuzz::Text(data, size), 2);
  const std::string_view format = parts[0];
  const std::string_view arg = parts.size() > 1 ? parts[1] : std::string_view("text");
  Engine::Decimal dec;
  // The result is ignored on purpose of coverage: dec joins the arguments whether or not the text
  // was a decimal.
  Engine::Decimal::TryParse(arg, dec);
  // Nine arguments, so {0} to {8} name a value and {9} is out of range.
  const std::vector<Engine::FormatArg> args = {
      Engine::FormatArg(int32_t{-1234}),  Engine::FormatArg(uint64_t{18446744073709551615ull}),
      Engine::FormatArg(3.14159),         Engine::FormatArg(0.1f),
      Engine::FormatArg(arg),             Engine::FormatArg(dec),
      Engine::FormatArg(Engine::DateTime::FromUnixSeconds(1751623750)),
      Engine::FormatArg(Engine::TimeSpan::FromParts(1, 2, 3, 4)),
      Engine::FormatArg(true),
  };
  Engine::FormatList(format, args);
  // The same text also serves as a bare specifier, cut to 64 bytes.
  for (const auto& a : args) a.ToString(format.substr(0, 64));
  // The smallest int64; its magnitude does not fit a signed literal, hence the subtraction.
  Engine::Text::ToString(int64_t{-9223372036854775807 - 1}, format.substr(0, 64));
  // Above the int32 maximum of 2147483647, so a signed conversion would turn it negative.
  Engine::Text::ToString(uint32_t{4000000000u}, format.substr(0, 64));
  return 0;
}
