#pragma once
// A leaderboard creator: turns one leaderboard's settings into contests, and saves its record
// under "Leaderboard_" + its id through the leaderboard service.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Features/Conditions/Nodes/ConditionNodeBase.h"
#include "game/Features/LeaderBoard/Foundation/Core/ICreatorBase.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardRemoteHandler.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "game/Features/LeaderBoard/Foundation/Data/WorkLeaderboardData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Features::Leaderboard::Foundation::Creators {

struct SaveData {
  virtual ~SaveData() = default;
};

template <typename TCharacter, typename TReward, typename TGoal>
class CreatorBase : public Engine::DataAsset, public Core::ICreatorBase {
 public:
  using Work = Data::WorkLeaderboardData<TCharacter, TReward, TGoal>;

  std::string uniqueID;
  std::shared_ptr<::Core::ConditionNodeBase> startCondition;
  std::shared_ptr<Core::LeaderboardRemoteHandler> leaderboardRemoteHandler;
  Core::LeaderboardService* leaderboardService = nullptr;
  // Raised after the ranking changed.
  Engine::Event<CreatorBase*, Work&> OnCharacterGoalChange;

  std::string UniqueID() const override { return uniqueID; }
  virtual int PlayerPlace() const = 0;

  template <typename TRecord>
  void Save(const TRecord& record) {
    if (auto* service = Service()) service->Save(uniqueID, Engine::GeneralJson::Serialize(record));
  }
  template <typename TRecord>
  std::optional<TRecord> Load() {
    auto* service = Service();
    return service ? service->template Load<TRecord>(uniqueID) : std::nullopt;
  }

 protected:
  Core::LeaderboardService* Service() {
    if (!leaderboardService) leaderboardService = ::Infrastructure::Services::Service::Find<Core::LeaderboardService>();
    return leaderboardService;
  }
};

}  // namespace Features::Leaderboard::Foundation::Creators
