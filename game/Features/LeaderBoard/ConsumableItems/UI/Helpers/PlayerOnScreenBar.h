#pragma once
// The pinned bar of the leaderboard window: always the player's row, redrawn in full after every
// redraw of the window; a tap scrolls the list to the player. Only its league marks follow the
// league; its backgrounds stay as authored.
#include "engine/ui/Selectable.h"
#include "game/Core/UI/IconChanger/IconChangerBySkinType.h"
#include "game/Helpers/OnEnableAnimations/OnEnableScaleAnim.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/ConsumableItemCharacterBar.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Features::Leaderboard::ConsumableItems::UI {
class LeaderboardCondumableItem_MainUI;
}

namespace Features::Leaderboard::ConsumableItems::UI::Helpers {

class PlayerOnScreenBar : public ConsumableItemCharacterBar, public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<LeaderboardCondumableItem_MainUI> consumableItemMainUI;
  Engine::Ptr<Engine::UI::Button> clickCatcher;

  ~PlayerOnScreenBar() override;
  void RedrawLeague(Sprite leagueBarMark, Sprite leagueCharacterIconBG, Sprite leagueCharacterIconFG, Sprite leagueBarBG,
                    Sprite playerLeagueBarBG, Sprite leagueGoalBG, Sprite leagueRewardBG) override;
  void ManualAwake() override;
  void ReInitBar(ConsumableItemsWork* data);
  void OnClickedToBar();

 private:
  void StopListening();
  Engine::SubscriptionId click_ = 0, inited_ = 0, redrawn_ = 0;
};

// On the player's bar, the image of the player's equipped skin.
class PlayerBarIconChanger : public Engine::Behaviour {
 public:
  Engine::Ptr<ConsumableItemCharacterBar> consumableItemCharacterBar;
  Engine::Ptr<IconChangerBySkinType> iconChangerBySkinType;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;

 private:
  void Refresh();
  Engine::SubscriptionId change_ = 0;
};

// The player's bar plays the on-enable scale animation; any other bar keeps its default scale.
class PlayerBarOnEnableScaler : public ::Helpers::OnEnableAnimations::OnEnableScaleAnim {
 public:
  Engine::Ptr<ConsumableItemCharacterBar> consumableItemCharacterBar;
  void PlayAnimation() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::SubscriptionId change_ = 0;
};

}  // namespace Features::Leaderboard::ConsumableItems::UI::Helpers
