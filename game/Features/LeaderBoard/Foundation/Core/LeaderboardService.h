#pragma once
// Brings the game's leaderboards to life: reads every leaderboard's remote settings, pre-inits
// each creator, keeps a small record of its own and stores each creator's record under
// "Leaderboard_" + the creator's id.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/dotnet/Dictionary.h"
#include "game/Features/LeaderBoard/Foundation/Core/ICreatorBase.h"
#include "game/Features/LeaderBoard/Foundation/Core/Settings.h"
#include "game/Features/LeaderBoard/Foundation/Data/LeagueData.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/IService.h"

namespace Features::Leaderboard::Foundation::Core {

class LeaderboardService : public Engine::DataAsset,
                           public ::Infrastructure::Services::IService,
                           public ::Core::Infrastructure::Saves::IRemoteDataHandler {
 public:
  struct RemoteData : ::Core::Infrastructure::Saves::RemoteDataGeneralJson<RemoteData> {
    std::vector<Settings> leaderboardData;
    // Only ever read from the remote text: always fails.
    void SetJson(std::string_view json, ::Core::Infrastructure::Saves::RemoteDataBase& obj) const override;
    ENGINE_JSON_FIELDS(RemoteData, leaderboardData)
  };
  struct CreatorSaveDataPart {
    std::string creatorID;
    std::string usedIDToCreate;
    ENGINE_JSON_FIELDS(CreatorSaveDataPart, creatorID, usedIDToCreate)
  };
  struct SaveData {
    std::vector<CreatorSaveDataPart> creatorsToAutoInit;
    ENGINE_JSON_FIELDS(SaveData, creatorsToAutoInit)
  };

  static inline const std::string uniqueID = "Leaderboard_";
  // The longest served name and information text a window shows, in bytes.
  static constexpr size_t kMaxNameBytes = 256;
  static constexpr size_t kMaxInfoBytes = 4096;
  // Authored; the assets outlive the service.
  std::vector<ICreatorBase*> allCreators;
  Engine::Ptr<Data::LeagueData> leaderboardLeagueData;
  RemoteData remoteData;
  SaveData saveData;
  Engine::Dictionary<std::string, ICreatorBase*> allCreatorsMap;

  void OnServiceCreated() override;
  void HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) override;
  void HandleRemoteData() { HandleRemoteData(remoteData); }

  // The first record with this id, or none (with an error line: that leaderboard stays idle).
  const Settings* GetSettings(const std::string& leaderboardUniqueID) const;
  void Save(const std::string& creatorUniqueID, const std::string& json);
  template <typename T>
  std::optional<T> Load(const std::string& creatorUniqueID) const {
    return ::Core::Infrastructure::Saves::SaveLoadSystem::LoadGeneralJson<T>(uniqueID + creatorUniqueID);
  }
  void AddCreatorToAutoInit(const std::string& creatorID, const std::string& usedIDToCreate);
  void RemoveCreatorFromAutoInit(const std::string& creatorID, const std::string& usedIDToCreate);
  Data::LeagueData* LeaderboardLeagueData() const { return leaderboardLeagueData.get(); }
  // Authoring: refills allCreators with every creator among the project's assets.
  void FindAllCreators(const std::vector<Engine::Ptr<Engine::DataAsset>>& projectAssets);

 private:
  void SaveOwnRecord();
  // Fields out of their range keep the defaults, each with a line naming the leaderboard and field.
  static void KeepUsableValues(Settings& settings);
  // An id or text as a line quotes it: a served one may be of any length.
  static std::string ShortText(const std::string& text);
};

}  // namespace Features::Leaderboard::Foundation::Core
