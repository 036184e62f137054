#pragma once
// The game's analytics events, grouped by feature.
#include <string>

namespace Infrastructure::Analytics {

class AnalyticsHelper {
 public:
  // The build timers of businesses built part by part: "business_timer_" and the action.
  class BusinessTimer {
   public:
    static void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
    static void Skipped(int numId, const std::string& uniqueID, const std::string& currentTileID);
    static void Finished(int numId, const std::string& uniqueID, const std::string& currentTileID);
  };

  class Addressaables {
   public:
    // A location scene or asset bundle that failed to download or load.
    static void LoadFail(const std::string& bundleName);
  };
};

}  // namespace Infrastructure::Analytics
