#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"

#include <algorithm>

#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Services {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

void FTUEAnalyticsHelper::OnServiceCreated() { saveData = SaveLoadSystem::Load<SaveData>(kSaveKey); }

bool FTUEAnalyticsHelper::IsSent(const std::string& eventID) const {
  return std::any_of(saveData.sentEvents.begin(), saveData.sentEvents.end(),
                     [&eventID](const AnalyticsEvent& e) { return e.eventID == eventID; });
}

bool FTUEAnalyticsHelper::IsNumberSent(int eventNumber) const {
  return std::any_of(saveData.sentEvents.begin(), saveData.sentEvents.end(),
                     [eventNumber](const AnalyticsEvent& e) { return e.eventNumber == eventNumber; });
}

void FTUEAnalyticsHelper::SendEvent(AnalyticsEvent analyticsEvent) {
  if (IsSent(analyticsEvent.eventID)) return;
  if (analyticsEvent.eventNumber != 1 && !IsNumberSent(analyticsEvent.eventNumber - 1)) return;
  analyticsEvent.eventName = kEventName;
  Orvanta::SendEvent(analyticsEvent.eventName, analyticsEvent.eventNumber, 0, analyticsEvent.eventContext);
  saveData.sentEvents.push_back(std::move(analyticsEvent));
  SaveLoadSystem::Save(kSaveKey, saveData);
}

}  // namespace Infrastructure::Services
