#pragma once
// One reported step of an analytics funnel; two records are the same step when their ids match.
#include <string>

#include "engine/data/Json.h"

namespace Infrastructure::Services {

struct AnalyticsEvent {
  std::string eventName;
  int eventNumber = 0;
  std::string eventContext;
  std::string eventID;

  AnalyticsEvent() = default;
  AnalyticsEvent(int levelNumber, std::string context, std::string saveID)
      : eventNumber(levelNumber), eventContext(std::move(context)), eventID(std::move(saveID)) {}

  bool operator==(const AnalyticsEvent& other) const { return eventID == other.eventID; }

  ENGINE_JSON_FIELDS(AnalyticsEvent, eventName, eventNumber, eventContext, eventID)
};

}  // namespace Infrastructure::Services
