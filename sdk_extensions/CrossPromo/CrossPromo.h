#pragma once
// The cross-promotion's static facade: the load-time entry and the game's unpaced shows.
namespace Kestrow::OrvantaExternals::CrossPromo {

class CrossPromo {
 public:
  static constexpr const char* kLoadTimeEntryName = "CrossPromo.Initialize";

  static void Initialize();
  // Bypass every pacing check; without an argument the window waits its delay.
  static void Show();
  static void Show(bool showImmediately);
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
