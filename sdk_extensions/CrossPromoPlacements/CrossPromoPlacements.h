#pragma once
// The cross-promo placements' load-time entry.
namespace Kestrow::OrvantaExternals::CrossPromoPlacements {
class CrossPromoPlacements {
 public:
  static constexpr const char* kLoadTimeEntryName = "CrossPromoPlacements.Initialize";
  static void Initialize();
};
}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
