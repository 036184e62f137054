#pragma once
// The game's analytics events, grouped by feature.
#include <string>

namespace Infrastructure::Analytics {

class AnalyticsHelper {
 public:
  class Addressaables {
   public:
    // A location scene or asset bundle that failed to download or load.
    static void LoadFail(const std::string& bundleName);
  };

  // The offer to finish a spend area for gems: shown, and bought.
  class CompleteSpendArea {
   public:
    static void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
    static void Purchased(int numId, const std::string& uniqueID, const std::string& currentTileID);
  };
};

}  // namespace Infrastructure::Analytics
