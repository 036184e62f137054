#pragma once
// One reported step of an analytics funnel; two records are the same step when their ids match.
#include <string>

#include "engine/data/Json.h"

namespace Infrastructure::Services {

struct AnalyticsEvent {
  std::string eventName;
  std::string eventContext;
  int eventNumber = 0;
  std::string eventID;

  AnalyticsEvent() = default;
  AnalyticsEvent(int levelNumber, std::string context, std::string saveID)
      : eventContext(std::move(context)), eventNumber(levelNumber), eventID(std::move(saveID)) {}

  bool operator==(const AnalyticsEvent& other) const { return eventID == other.eventID; }

  // Through the facade: the step number as the event's level, stage 0, with a green log line.
  void SendAnalytics() const;

  ENGINE_JSON_FIELDS(AnalyticsEvent, eventName, eventContext, eventNumber, eventID)
};

}  // namespace Infrastructure::Services
