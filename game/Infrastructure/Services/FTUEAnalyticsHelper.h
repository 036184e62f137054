#pragma once
// Reports the first-time-user-experience funnel: each step once in the whole game, and only after
// the step numbered one less, so the funnel never shows a step without its predecessor.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"
#include "game/Infrastructure/Services/AnalyticsEvent.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class FTUEAnalyticsHelper : public Engine::DataAsset, public IService {
 public:
  static constexpr const char* kSaveKey = "ftue_analytics_helper";
  static constexpr const char* kEventName = "ftue_analytics";

  struct SaveData {
    std::vector<AnalyticsEvent> sentEvents;
    ENGINE_JSON_FIELDS(SaveData, sentEvents)
  };

  SaveData saveData;

  void OnServiceCreated() override;
  // Drops a step already sent and a step whose predecessor was not sent; otherwise sends and saves it.
  void SendEvent(AnalyticsEvent analyticsEvent);
  bool IsSent(const std::string& eventID) const;

 private:
  bool IsNumberSent(int eventNumber) const;
};

}  // namespace Infrastructure::Services
