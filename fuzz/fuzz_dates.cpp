// Dates and durations: ISO dates, durations plain and exact, custom formats.
#include <string>

#include "FuzzInput.h"
#include "engine/dotnet/DateTime.h"

// Splits the input at its first NUL into a text to parse and a format; both parsers and both
// formatters see it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  auto parts = Fuzz::Parts(Fuzz::Text(data, size), 2);
  const std::string_view text = parts[0];
  // Without a NUL this fallback is used; its backslashes make the colons literal.
  const std::string_view format = parts.size() > 1 ? parts[1] : std::string_view("d\\:hh\\:mm");
  Engine::DateTime date;
  if (Engine::DateTime::TryParseIso(text, date)) date.ToString(format.substr(0, 256));
  Engine::TimeSpan span;
  if (Engine::TimeSpan::TryParse(text, span)) {
    Engine::TimeSpan back;
    // A parsed span must survive being written and parsed again unchanged.
    Fuzz::Check(Engine::TimeSpan::TryParse(span.ToString(), back) && back == span);
  }
  if (Engine::TimeSpan::TryParseExact(text, format, span)) span.ToString(format);
  // Fixed values formatted with the raw text reach the formatters even when nothing parsed.
  Engine::DateTime::FromUnixSeconds(1751623750).ToString(text.substr(0, 256));
  Engine::TimeSpan::FromParts(12, 3, 4, 5).ToString(text.substr(0, 256));
  return 0;
}
