#pragma once
// The offerwall, as far as the SDK core calls it: a completed level whose number the remote
// configuration lists ("level:token") is reported to the attribution SDK with that token, so the
// offerwall partner sees the player's progress. Installed behind the SDK core's hook when the
// application loads.
#include <optional>
#include <string>
#include <vector>

namespace Kestrow::OrvantaExternals::Offerwall {

class Offerwall {
 public:
  static constexpr const char* kLoadTimeEntryName = "Offerwall.Install";

  // The completed level's token from the game's OfferwallProgressionData; a non-empty one is sent.
  static void SendProgressionAttributionEvent(int level);
  // None for a missing or empty list; otherwise the token of the first entry made of exactly
  // "level:token" whose level part is a whole number equal to `level` (entries whose level part is
  // not a whole number are passed over), or "" when none matches.
  static std::optional<std::string> GetEventIdFromLevel(int level, const std::optional<std::vector<std::string>>& offerwallLevelTokens);
  // Tracks the attribution event of that token and logs it.
  static void SendAttributionEvent(const std::string& token);

  // The load-time entry: puts the report behind the SDK core's hook.
  static void Install();
};

}  // namespace Kestrow::OrvantaExternals::Offerwall
