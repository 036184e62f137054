#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "game/Infrastructure/Saves/ValueRange.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Features::Leaderboard::Foundation::Core {

using ::Core::Infrastructure::Saves::SaveLoadSystem;


void RegisterLocalLeaderboardDataKinds() {
  static const bool registered = [] {
    Engine::Json::RegisterType<LocalLeaderboardData, LocalLeaderboardData>(LocalLeaderboardData::kTypeName);
    Engine::Json::RegisterType<TimeLocalLeaderboardData, LocalLeaderboardData>(TimeLocalLeaderboardData::kTypeName);
    Engine::Json::RegisterType<AfterAreaStartLocalLeaderboardData, LocalLeaderboardData>(AfterAreaStartLocalLeaderboardData::kTypeName);
    return true;
  }();
  (void)registered;
}

void LeaderboardService::RemoteData::SetJson(std::string_view, ::Core::Infrastructure::Saves::RemoteDataBase&) const {
  Engine::Log::Error("LeaderboardService.RemoteData is read only from the remote configuration; SetJson is not supported.");
}

void LeaderboardService::OnServiceCreated() {
  HandleRemoteData();
  allCreatorsMap.Clear();
  for (auto* creator : allCreators) {
    if (!creator) continue;
    // Two creators under one id would share a record; the first keeps it.
    if (!allCreatorsMap.Add(creator->UniqueID(), creator))
      Engine::Log::Error("Something went wrong.. two leaderboard creators share the id \"" + creator->UniqueID() + "\"; the second is not started.");
  }
  for (auto& entry : allCreatorsMap) entry.second->PreInit();
  saveData = {};
  if (Engine::PlayerPrefs::HasKey(uniqueID)) saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
}

void LeaderboardService::HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase&) {
  RegisterLocalLeaderboardDataKinds();
  remoteData = {};
  const std::string& text = RemoteGameConfig::TextOf(Orvanta::remoteConfig().LeaderboardData);
  if (text.empty()) {
    Engine::Log::Error("Something went wrong.. the remote configuration has no LeaderboardData; no leaderboard starts.");
    return;
  }
  auto parsed = Engine::GeneralJson::Deserialize<RemoteData>(text);
  if (!parsed) {
    Engine::Log::Error("Something went wrong.. LeaderboardData cannot be read; no leaderboard starts.");
    return;
  }
  for (auto& settings : parsed->leaderboardData) {
    const bool repeated = std::any_of(remoteData.leaderboardData.begin(), remoteData.leaderboardData.end(),
                                      [&](const Settings& kept) { return kept.leaderboardUniqueID == settings.leaderboardUniqueID; });
    // Kept as read; the lookup by id finds the first.
    if (repeated)
      Engine::Log::Warning("Served LeaderboardData lists the leaderboard \"" + ShortText(settings.leaderboardUniqueID) +
                           "\" more than once; the first is used.");
    KeepUsableValues(settings);
    remoteData.leaderboardData.push_back(std::move(settings));
  }
}

std::string LeaderboardService::ShortText(const std::string& text) {
  constexpr size_t kShown = 40;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

// A contest of no time would end as it starts; a negative wait is none the setting meant; a name or
// text no window can hold is kept out of the windows.
void LeaderboardService::KeepUsableValues(Settings& settings) {
  namespace Saves = ::Core::Infrastructure::Saves;
  const std::string source = Saves::ServedSource("LeaderboardData", ShortText(settings.leaderboardUniqueID));
  const Settings byDefault;
  auto keepText = [&](const char* field, std::string& text, size_t most, const std::string& fallback) {
    if (text.size() <= most) return;
    Engine::Log::Warning(source + ": " + field + " of " + std::to_string(text.size()) + " bytes is out of range (0 to " +
                         std::to_string(most) + "); \"" + fallback + "\" is used.");
    text = fallback;
  };
  keepText("leaderboardName", settings.leaderboardName, kMaxNameBytes, byDefault.leaderboardName);
  keepText("leaderboardInfo", settings.leaderboardInfo, kMaxInfoBytes, byDefault.leaderboardInfo);
  constexpr int kMost = std::numeric_limits<int>::max();
  if (auto* time = dynamic_cast<TimeLocalLeaderboardData*>(settings.localLeaderboardData.get())) {
    const TimeLocalLeaderboardData timeDefault;
    Saves::KeepInRange(source, "workTime_seconds", time->workTime_seconds, 1, kMost, timeDefault.workTime_seconds);
    Saves::KeepInRange(source, "delayBetweenLeaderboards", time->delayBetweenLeaderboards, 0, kMost,
                       timeDefault.delayBetweenLeaderboards);
  }
  if (auto* area = dynamic_cast<AfterAreaStartLocalLeaderboardData*>(settings.localLeaderboardData.get())) {
    const AfterAreaStartLocalLeaderboardData areaDefault;
    Saves::KeepInRange(source, "timeToShowAfterFirstArea_seconds", area->timeToShowAfterFirstArea_seconds, 0, kMost,
                       areaDefault.timeToShowAfterFirstArea_seconds);
    Saves::KeepInRange(source, "timeToShowOnTargetAreaPurchased_seconds", area->timeToShowOnTargetAreaPurchased_seconds, 0,
                       kMost, areaDefault.timeToShowOnTargetAreaPurchased_seconds);
  }
}

const Settings* LeaderboardService::GetSettings(const std::string& leaderboardUniqueID) const {
  for (const auto& settings : remoteData.leaderboardData)
    if (settings.leaderboardUniqueID == leaderboardUniqueID) return &settings;
  Engine::Log::Error("Something went wrong.. no leaderboard settings \"" + leaderboardUniqueID + "\"; that leaderboard stays idle.");
  return nullptr;
}

void LeaderboardService::Save(const std::string& creatorUniqueID, const std::string& json) {
  SaveLoadSystem::Save(uniqueID + creatorUniqueID, json);
}

void LeaderboardService::AddCreatorToAutoInit(const std::string& creatorID, const std::string& usedIDToCreate) {
  saveData.creatorsToAutoInit.push_back({creatorID, usedIDToCreate});
  SaveOwnRecord();
}

void LeaderboardService::RemoveCreatorFromAutoInit(const std::string& creatorID, const std::string& usedIDToCreate) {
  std::erase_if(saveData.creatorsToAutoInit,
                [&](const CreatorSaveDataPart& p) { return p.creatorID == creatorID && p.usedIDToCreate == usedIDToCreate; });
  SaveOwnRecord();
}

void LeaderboardService::FindAllCreators(const std::vector<Engine::Ptr<Engine::DataAsset>>& projectAssets) {
  allCreators.clear();
  for (const auto& asset : projectAssets)
    if (auto* creator = dynamic_cast<ICreatorBase*>(asset.get())) allCreators.push_back(creator);
}

void LeaderboardService::SaveOwnRecord() { SaveLoadSystem::Save(uniqueID, saveData); }

}  // namespace Features::Leaderboard::Foundation::Core
