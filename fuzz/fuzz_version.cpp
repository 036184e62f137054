// Application version strings.
#include <string>

#include "FuzzInput.h"
#include "game/Infrastructure/Services/SLS/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  using Infrastructure::Services::Version;
  const std::string_view text = Fuzz::Text(data, size);
  Version parsed;
  if (Version::TryParse(text, parsed)) {
    // Rebuilds the text from the three numbers alone, so 1.2.3 must parse back as an equal
    // version.
    const std::string again =
        std::to_string(parsed.Major) + "." + std::to_string(parsed.Minor) + "." + std::to_string(parsed.Patch);
    Version back;
    Fuzz::Check(Version::TryParse(again, back) && Version::Compare(back, parsed) == 0);
  }
  // The constructor gets the text even when TryParse refused it, and the comparison then runs
  // against whatever parsed holds.
  Version loose(text);
  Version::Compare(loose, parsed);
  return 0;
}
