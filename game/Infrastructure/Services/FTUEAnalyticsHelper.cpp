#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaPlatformManager.h"

namespace Infrastructure::Services {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

void AnalyticsEvent::SendAnalytics() const {
  Orvanta::SendEvent(eventName, eventNumber, 0, eventContext);
  Engine::Log::Info("<color=green>FTUE analytics event (event name: " + eventName + "; event level: " +
                    std::to_string(eventNumber) + "; event context: " + eventContext + ";)</color>");
}

FTUEAnalyticsHelper::~FTUEAnalyticsHelper() { *self_ = nullptr; }

void FTUEAnalyticsHelper::OnServiceCreated() {
  Load();
  debugAnalyticsEvents = saveData.analyticsEvents;
}

void FTUEAnalyticsHelper::Load() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  if (!saveData.analyticsEvents.empty()) return;
  // An installation that saved its sent steps under the list's old name keeps them.
  const auto saved = SaveLoadSystem::ReadObject(uniqueID);
  if (!saved) return;
  auto old = saved->find(kOldListName);
  if (old == saved->end()) return;
  std::vector<AnalyticsEvent> events;
  if (!Engine::Json::FromValue(*old, events, {Engine::Json::Dialect::Record, uniqueID})) {
    Engine::Log::Warning("The saved first-time steps under \"" + uniqueID + "\" cannot be read; none is remembered.");
    return;
  }
  saveData.analyticsEvents = std::move(events);
}

bool FTUEAnalyticsHelper::IsSent(const std::string& eventID) const {
  return std::any_of(saveData.analyticsEvents.begin(), saveData.analyticsEvents.end(),
                     [&eventID](const AnalyticsEvent& e) { return e.eventID == eventID; });
}

bool FTUEAnalyticsHelper::IsKnown(const std::string& eventID) const {
  return IsSent(eventID) || std::any_of(waiting_.begin(), waiting_.end(),
                                        [&eventID](const AnalyticsEvent& e) { return e.eventID == eventID; });
}

bool FTUEAnalyticsHelper::IsNumberReached(int eventNumber) const {
  auto hasNumber = [eventNumber](const AnalyticsEvent& e) { return e.eventNumber == eventNumber; };
  return std::any_of(saveData.analyticsEvents.begin(), saveData.analyticsEvents.end(), hasNumber) ||
         std::any_of(waiting_.begin(), waiting_.end(), hasNumber);
}

void FTUEAnalyticsHelper::SendEvent(AnalyticsEvent analyticsEvent) {
  if (IsKnown(analyticsEvent.eventID)) return;
  if (analyticsEvent.eventNumber != 1 && !IsNumberReached(analyticsEvent.eventNumber - 1)) return;
  analyticsEvent.eventName = eventGroupName;
  if (!Orvanta::initialized()) {
    // The SDK would only hold the event for its start-up, where its switches may still drop it:
    // the step is remembered only once it has gone out.
    waiting_.push_back(std::move(analyticsEvent));
    if (waiting_.size() == 1) {
      std::weak_ptr<FTUEAnalyticsHelper*> self = self_;
      OrvantaSpace::OrvantaPlatformManager::AfterStartup([self] {
        if (auto alive = self.lock(); alive && *alive) (*alive)->SendWaiting();
      });
    }
    return;
  }
  Send(std::move(analyticsEvent));
}

void FTUEAnalyticsHelper::Send(AnalyticsEvent analyticsEvent) {
  analyticsEvent.SendAnalytics();
  saveData.analyticsEvents.push_back(analyticsEvent);
  SaveLoadSystem::Save(uniqueID, saveData);
  debugAnalyticsEvents.push_back(std::move(analyticsEvent));
}

void FTUEAnalyticsHelper::SendWaiting() {
  std::vector<AnalyticsEvent> waiting;
  waiting.swap(waiting_);
  for (AnalyticsEvent& e : waiting)
    if (!IsSent(e.eventID)) Send(std::move(e));
}

void FTUEAnalyticsHelper::PlayModeStateChanged(bool exitingPlayMode) {
  if (exitingPlayMode) debugAnalyticsEvents.clear();
}

}  // namespace Infrastructure::Services
