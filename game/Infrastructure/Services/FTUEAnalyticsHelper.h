#pragma once
// Reports the first-time-user-experience funnel: each step once in the whole game, and only after
// the step numbered one less, so the funnel never shows a step without its predecessor. A step is
// remembered as sent only once the SDK has taken it: steps reached before the SDK is ready wait,
// and go out in their order when it is.
#include <memory>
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
  static constexpr const char* eventGroupName = "ftue_analytics";
  static constexpr const char* kEventName = eventGroupName;
  // The list's name in records saved before it took its present one.
  static constexpr const char* kOldListName = "sentEvents";

  struct SaveData {
    std::vector<AnalyticsEvent> analyticsEvents;
    ENGINE_JSON_FIELDS(SaveData, analyticsEvents)
  };

  std::string uniqueID = kSaveKey;
  SaveData saveData;
  // The steps sent, for the editor's read-only view.
  std::vector<AnalyticsEvent> debugAnalyticsEvents;

  ~FTUEAnalyticsHelper() override;

  void OnServiceCreated() override;
  void Load();
  // Drops a step already sent and a step whose predecessor was not sent; otherwise sends and saves
  // it, or keeps it until the SDK is ready.
  void SendEvent(AnalyticsEvent analyticsEvent);
  bool IsSent(const std::string& eventID) const;
  // The editor leaves play mode: the view empties.
  void PlayModeStateChanged(bool exitingPlayMode);

  // Steps reached before the SDK was ready, in order.
  const std::vector<AnalyticsEvent>& waitingEvents() const { return waiting_; }

 private:
  bool IsKnown(const std::string& eventID) const;
  bool IsNumberReached(int eventNumber) const;
  void Send(AnalyticsEvent analyticsEvent);
  void SendWaiting();
  std::vector<AnalyticsEvent> waiting_;
  // Lets a send the SDK runs later find that this helper is gone.
  std::shared_ptr<FTUEAnalyticsHelper*> self_ = std::make_shared<FTUEAnalyticsHelper*>(this);
};

}  // namespace Infrastructure::Services
