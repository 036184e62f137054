#pragma once
// The game's leaderboard row: place, avatar framed by its league, nickname, goal and the items the
// place pays, with the player's own look on the player's row.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Features/LeaderBoard/ConsumableItems/Data/ConsumableItemSaveData.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/CharacterBarRewardView.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "game/Features/LeaderBoard/Foundation/UI/GenericCharacterBar.h"
#include "game/Features/LeaderBoard/Foundation/UI/Helpers/RewardBarSeparator.h"

namespace Features::Leaderboard::ConsumableItems::UI {

using Sprite = std::shared_ptr<const Engine::Rendering::Sprite>;

class ConsumableItemCharacterBar
    : public Foundation::UI::GenericCharacterBar<ConsumableItemList, CharacterBarRewardView, Foundation::Data::IconLeaderboardCharacterData, uint64_t> {
 public:
  Engine::Ptr<Engine::UI::Image> barBG;
  Engine::Ptr<Engine::UI::Image> playerBarBG;
  Engine::Ptr<Engine::UI::Image> barMark;
  Engine::Ptr<Engine::UI::Text> placeText;
  Engine::Ptr<Engine::UI::Image> characterIconBG;
  Engine::Ptr<Engine::UI::Image> characterIcon;
  Engine::Ptr<Engine::UI::Image> characterIconFG;
  Engine::Ptr<Engine::UI::Text> characterNick;
  std::vector<Engine::Ptr<Engine::UI::RectTransform>> onPlayerBarEnableObjects;
  std::vector<Engine::Ptr<Engine::UI::RectTransform>> onPlayerBarDisableObjects;
  Engine::Ptr<Engine::UI::Image> rewardBG;
  // A template whose root carries a RewardBarSeparator.
  Engine::Template separatorTemplate;
  Engine::Color separatorColor{1, 1, 1, 1};
  std::vector<Engine::Ptr<CharacterBarRewardView>> spawnedRewardsUI;
  std::vector<Engine::Ptr<Foundation::UI::Helpers::RewardBarSeparator>> spawnedRewardUISeparators;
  Foundation::Core::LeaderboardService* leaderboardService = nullptr;
  Engine::Event<const BarData&> OnCharacterDataChange;

  void Init(std::shared_ptr<const BarData> data) override;
  void Reinit(std::shared_ptr<const BarData> data) override;
  void RedrawGoal(uint64_t goalProgress, Sprite icon) override;
  void RedrawPlayerBar(bool isPlayer) override;

  virtual void SpawnRewardsUI(const ConsumableItemList& rewards);
  virtual void DestroyRewardsUI();
  virtual void RedrawNickname(const std::string& nickname);
  virtual void RedrawPlace(int place);
  virtual void RedrawIcon(Sprite icon);
  virtual void RedrawLeague(Sprite leagueBarMark, Sprite leagueCharacterIconBG, Sprite leagueCharacterIconFG, Sprite leagueBarBG,
                            Sprite playerLeagueBarBG, Sprite leagueGoalBG, Sprite leagueRewardBG);

 protected:
  void RedrawLeagueOf(int leagueIndex);
};

}  // namespace Features::Leaderboard::ConsumableItems::UI
