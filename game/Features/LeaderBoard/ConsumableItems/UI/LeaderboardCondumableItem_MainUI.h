#pragma once
// The game's leaderboard window: the generic window over consumable-item rewards, with the time
// left in the contest and, when the creator first opens it in a run, an animation that reveals the
// bars from the top, shines the top league and scrolls to the player. A tap during the shine or
// the scroll runs that stage ten times faster.
#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Selectable.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/ConsumableItemCharacterBar.h"
#include "game/Features/LeaderBoard/Foundation/UI/GenericMainUI.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Features::Leaderboard::ConsumableItems::UI {

class ILeaderboardUIExtention {
 public:
  virtual ~ILeaderboardUIExtention() = default;
};

class IWithTimerUI : public ILeaderboardUIExtention {
 public:
  virtual ::Core::Helpers::TimerUI* TimerUI() const = 0;
  virtual void InitTimerUI(::Core::Helpers::Timer* timer) = 0;
};

class LeaderboardCondumableItem_MainUI
    : public Foundation::UI::GenericMainUI<ConsumableItemCharacterBar, ConsumableItemList, CharacterBarRewardView,
                                           Foundation::Data::IconLeaderboardCharacterData, uint64_t>,
      public IWithTimerUI {
 public:
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  Engine::Ptr<Engine::UI::Button> fullScreenClickCatcher;
  float waitAfterBarShow = 0.5f;
  float delayBetweenBars = 0.1f;
  // A tenth of it staggers the bars.
  float shineCharacterBarTime = 0.7f;
  float scrollToPlayerTime = 1.5f;
  // The stage's sequence, which a tap speeds up.
  Engine::Tweening::Sequence currentSequence;

  void FirstShow() override;
  ::Core::Helpers::TimerUI* TimerUI() const override { return timerUI.get(); }
  void InitTimerUI(::Core::Helpers::Timer* timer) override;

  void OnClickCatcherClick();
  // Whether a first-show animation is running.
  bool IsAnimating() const { return animations_ > 0; }

 private:
  Engine::Routine FirstShowAnimation(std::weak_ptr<bool> life);
  Engine::Routine ShowScrollContentPart(std::weak_ptr<bool> life);
  Engine::Routine ShineCharactersBarPart(std::weak_ptr<bool> life);
  Engine::Routine ScrollToCharacterPart(std::weak_ptr<bool> life);
  void ListenToCatcher(bool listen);
  Engine::SubscriptionId catcherSubscription_ = 0;
  int animations_ = 0;
};

}  // namespace Features::Leaderboard::ConsumableItems::UI
