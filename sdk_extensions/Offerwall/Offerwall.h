#pragma once
// The offerwall, as far as the SDK core calls it: a completed level whose number the remote
// configuration lists ("level:token") is reported to the attribution SDK with that token, so the
// offerwall partner sees the player's progress. Installed behind the SDK core's hook when the
// application loads.
namespace Offerwall {

class Offerwall {
 public:
  static constexpr const char* kLoadTimeEntryName = "Offerwall.Install";

  // The first "level:token" entry of the game's OfferwallProgressionData for this level; a
  // non-empty token goes to the attribution SDK. Nothing when the list is missing or empty.
  static void SendProgressionAdjustEvent(int level);

  // The load-time entry: puts the report behind the SDK core's hook.
  static void Install();
};

}  // namespace Offerwall
