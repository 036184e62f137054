#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"

#include "engine/core/Log.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Services {

void LocationAnalyticsHelper::ManualAwake() {
  Service::Register<LocationAnalyticsHelper>(this);
  Load();
}

void LocationAnalyticsHelper::OnServiceCreated() {
  if (Service::Has<GlobalData>()) Service::SetTo(globalData);
}

void LocationAnalyticsHelper::Load() {
  if (!globalData) return;
  const AnalyticsLevelSaveData& saved = globalData->saveData->currentSpendAreaData.value();
  currentLevel = saved.curLevel;
  currentContext = saved.context;
}

void LocationAnalyticsHelper::StartLevelEvent(const std::string& context) {
  currentContext = context;
  ++currentLevel;
  if (globalData) globalData->saveData->currentSpendAreaData.SetValue({currentLevel, context});
  Orvanta::LevelStart(currentLevel, context);
  Engine::Log::Info("<color=blue>Level start event (level: " + std::to_string(currentLevel) + "; context: " + context +
                    ";)</color>");
}

void LocationAnalyticsHelper::CompleteLevelEvent(const std::string& context) {
  Orvanta::LevelComplete(currentLevel, context);
  Engine::Log::Info("<color=blue>Level complete event (level: " + std::to_string(currentLevel) + "; context: " +
                    context + ";)</color>");
}

void LocationAnalyticsHelper::CompletePreviousAndStartNewLevel(const std::string& context) {
  CompleteLevelEvent(currentContext);
  StartLevelEvent(context);
}

void LocationAnalyticsHelper::StartBusinessEvent(const ::Core::Businesses::BusinessData* business) {
  if (!business) return;
  Orvanta::SendEvent("Business start", business->businessTitle);
  Engine::Log::Info("<color=blue>Business start event (context: " + business->businessTitle + ";)</color>");
}

void LocationAnalyticsHelper::CompleteBusinessEvent(const ::Core::Businesses::BusinessData* business) {
  if (!business) return;
  Orvanta::SendEvent("Business complete", business->businessTitle);
  Engine::Log::Info("<color=blue>Business complete event (context: " + business->businessTitle + ";)</color>");
}

LocationAnalyticsHelper* LocationAnalyticsHelper::Current() {
  if (Service::Has<LocationAnalyticsHelper>()) return Service::Get<LocationAnalyticsHelper>();
  Engine::Log::Warning("LocationAnalyticsHelper is not registered; the location's analytics event is not sent");
  return nullptr;
}

}  // namespace Infrastructure::Services
