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
};

}  // namespace Infrastructure::Analytics
