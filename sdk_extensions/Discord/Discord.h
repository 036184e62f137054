#pragma once
// The community module's static facade: the load-time entry and the game's unpaced shows.
namespace Kestrow::OrvantaExternals::Discord {

class Discord {
 public:
  static constexpr const char* kLoadTimeEntryName = "Discord.Initialize";

  static void Initialize();
  // Bypass every check: without an argument the window shows at once; with true it first waits
  // its delay.
  static void Show();
  static void Show(bool showImmediately);
};

}  // namespace Kestrow::OrvantaExternals::Discord
