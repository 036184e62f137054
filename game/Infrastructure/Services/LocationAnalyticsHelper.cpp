#include "game/Infrastructure/Analytics/LocationAnalyticsHelper.h"

#include "game/Core/Businesses/BusinessData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Analytics {

namespace {

::Core::Infrastructure::Saves::StoredValue<Services::AnalyticsLevelSaveData>* Level() {
  if (!Services::Service::Has<Services::GlobalData>()) return nullptr;
  return &Services::Service::Get<Services::GlobalData>()->saveData->currentSpendAreaData;
}

}  // namespace

void LocationAnalyticsHelper::StartLevelEvent(const std::string& context) {
  auto* level = Level();
  if (!level) return;
  level->SetValue({level->value().curLevel + 1, context});
  Orvanta::SendEvent("level_start", context);
}

void LocationAnalyticsHelper::CompleteLevelEvent(const std::string& context) { Orvanta::SendEvent("level_complete", context); }

void LocationAnalyticsHelper::CompletePreviousAndStartNewLevel(const std::string& context) {
  auto* level = Level();
  if (!level) return;
  CompleteLevelEvent(level->value().context);
  StartLevelEvent(context);
}

void LocationAnalyticsHelper::StartBusinessEvent(const ::Core::Businesses::BusinessData* business) {
  if (business) Orvanta::SendEvent("Business start", business->businessTitle);
}

void LocationAnalyticsHelper::CompleteBusinessEvent(const ::Core::Businesses::BusinessData* business) {
  if (business) Orvanta::SendEvent("Business complete", business->businessTitle);
}

}  // namespace Infrastructure::Analytics
