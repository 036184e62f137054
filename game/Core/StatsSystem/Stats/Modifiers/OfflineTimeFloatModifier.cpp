#include "game/Core/StatsSystem/Stats/Modifiers/OfflineTimeFloatModifier.h"

#include <algorithm>
#include <cstdint>

#include "engine/data/Json.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::StatsSystem::Stats {

namespace {
struct OfflineSaveData {
  int currentModifierTimeLeft = 0;
  int64_t endTime = 0;
  ENGINE_JSON_FIELDS(OfflineSaveData, currentModifierTimeLeft, endTime)
};
}  // namespace

Engine::DateTime OfflineTimeFloatModifier::Now() {
  if (!userTimeTracker_) userTimeTracker_ = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::UserTimeTracker>();
  return userTimeTracker_->CurrentDateTime();
}

void OfflineTimeFloatModifier::OnAddedModifier(StatBase* stat) {
  // A fresh add starts the full duration now; the re-add at load keeps the saved end, so that a
  // restart does not stretch the boost. The end is set before the first second is counted, as
  // that count saves the stat: a game closed within that second keeps its boost.
  endTime = savedEndTime_ ? *savedEndTime_ : Now() + Engine::TimeSpan::FromSeconds(timeSettings.modifierWorkTimeInSeconds);
  savedEndTime_.reset();
  TimeFloatModifier::OnAddedModifier(stat);
  // An entry that already ended in its first step is no longer the owner's: nothing to remove.
  if (currentTimeSettings.modifierWorkTimeInSeconds <= 0 && statModifierOwner == stat && stat) stat->RemoveModifier(this);
}

std::string OfflineTimeFloatModifier::GetJson() const {
  return Engine::RecordJson::ToJson(OfflineSaveData{0, endTime.Ticks()});
}

void OfflineTimeFloatModifier::SetJson(const std::string& json) {
  const auto data = Engine::RecordJson::FromJson<OfflineSaveData>(json);
  endTime = Engine::DateTime(data.endTime);
  savedEndTime_ = endTime;
  const auto left = static_cast<int64_t>((endTime - Now()).TotalSeconds());
  // A far-off or long-past end (a damaged save) must not overflow the count.
  const int64_t counted = std::clamp<int64_t>(timeSettings.modifierWorkTimeInSeconds - left, INT32_MIN, INT32_MAX);
  currentTimeSettings.modifierWorkTimeInSeconds = static_cast<int>(counted);
}

std::unique_ptr<ModifierBase> OfflineTimeFloatModifier::Clone() const {
  auto copy = std::make_unique<OfflineTimeFloatModifier>();
  CopyTimeTo(*copy);
  // The saved end travels only from the scratch copy of a load to the entry it re-adds.
  copy->savedEndTime_ = savedEndTime_;
  copy->userTimeTracker_ = userTimeTracker_;
  return copy;
}

}  // namespace Core::StatsSystem::Stats
