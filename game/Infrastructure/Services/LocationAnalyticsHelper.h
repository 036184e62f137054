#pragma once
// Analytics of a player's progress through locations: one analytics level per paid spend area,
// and the business start and completion events.
#include <string>

namespace Core::Businesses {
class BusinessData;
}

namespace Infrastructure::Analytics {

class LocationAnalyticsHelper {
 public:
  static void StartLevelEvent(const std::string& context);
  static void CompleteLevelEvent(const std::string& context);
  static void CompletePreviousAndStartNewLevel(const std::string& context);
  static void StartBusinessEvent(const ::Core::Businesses::BusinessData* business);
  static void CompleteBusinessEvent(const ::Core::Businesses::BusinessData* business);
};

}  // namespace Infrastructure::Analytics
