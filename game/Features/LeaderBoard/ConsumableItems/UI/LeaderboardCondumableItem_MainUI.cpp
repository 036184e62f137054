#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "game/Features/LeaderBoard/Foundation/UI/CharacterBarLinkHelper.h"
#include "game/Features/LeaderBoard/Foundation/UI/Helpers/EffectOwners.h"

namespace Features::Leaderboard::ConsumableItems::UI {

using Foundation::UI::CharacterBarLinkHelper;
using Foundation::UI::Helpers::UITransitionOwner;

void LeaderboardCondumableItem_MainUI::InitTimerUI(::Core::Helpers::Timer* timer) {
  if (timerUI && timer) timerUI->Init(timer);
}

void LeaderboardCondumableItem_MainUI::FirstShow() {
  GenericMainUI::FirstShow();
  StartCoroutine(FirstShowAnimation(alive_));
}

void LeaderboardCondumableItem_MainUI::OnClickCatcherClick() {
  if (currentSequence.IsActive()) currentSequence.SetTimeScale(10.0f);
}

void LeaderboardCondumableItem_MainUI::ListenToCatcher(bool listen) {
  if (!fullScreenClickCatcher) return;
  if (listen && !catcherSubscription_)
    catcherSubscription_ = fullScreenClickCatcher->onClick.AddListener([this] { OnClickCatcherClick(); });
  else if (!listen && catcherSubscription_) {
    fullScreenClickCatcher->onClick.RemoveListener(catcherSubscription_);
    catcherSubscription_ = 0;
  }
}

Engine::Routine LeaderboardCondumableItem_MainUI::FirstShowAnimation(std::weak_ptr<bool> life) {
  ++animations_;
  if (fullScreenClickCatcher) fullScreenClickCatcher->gameObject()->SetActive(true);
  // The provider may show the window before the creator's delayed Init has run.
  while (!isInited) {
    co_await Engine::NextFrame{};
    if (life.expired()) co_return;
  }
  if (scrollRect) Extensions::ScrollTo(*scrollRect, 0.0f);
  co_await ShowScrollContentPart(life);
  if (life.expired()) co_return;
  co_await ShineCharactersBarPart(life);
  if (life.expired()) co_return;
  co_await ScrollToCharacterPart(life);
  if (life.expired()) co_return;
  if (fullScreenClickCatcher) fullScreenClickCatcher->gameObject()->SetActive(false);
  --animations_;
}

Engine::Routine LeaderboardCondumableItem_MainUI::ShowScrollContentPart(std::weak_ptr<bool> life) {
  currentSequence = Engine::Tweening::DOTween::Sequence();
  ListenToCatcher(true);
  std::vector<Engine::Ptr<CharacterBarLinkHelper>> links;
  const auto bars = characterVisualBarList;
  for (const auto& bar : bars)
    if (bar)
      if (auto link = bar->gameObject()->GetComponent<CharacterBarLinkHelper>()) links.push_back(link);
  for (const auto& link : links) {
    if (link->onEnableMoveAnimation) {
      link->onEnableMoveAnimation->Init();
      link->onEnableMoveAnimation->SetToStartPos();
    }
    if (link->onEnableGroupFadeAnimation) {
      link->onEnableGroupFadeAnimation->Init();
      link->onEnableGroupFadeAnimation->SetToStartAlpha();
    }
  }
  // Plain waits: a tap changes nothing here.
  for (const auto& link : links) {
    if (!link) continue;
    if (link->onEnableMoveAnimation) link->onEnableMoveAnimation->PlayAnimation();
    if (link->onEnableGroupFadeAnimation) link->onEnableGroupFadeAnimation->PlayAnimation();
    co_await Engine::WaitForSeconds{delayBetweenBars};
    if (life.expired()) co_return;
  }
  co_await Engine::WaitForSeconds{waitAfterBarShow};
  if (life.expired()) co_return;
  auto sequence = currentSequence;
  sequence.Play();
  co_await sequence;
  if (life.expired()) co_return;
  ListenToCatcher(false);
}

Engine::Routine LeaderboardCondumableItem_MainUI::ShineCharactersBarPart(std::weak_ptr<bool> life) {
  currentSequence = Engine::Tweening::DOTween::Sequence();
  ListenToCatcher(true);
  int topLeague = INT_MAX;
  for (const auto& entry : characterBarMap) topLeague = std::min(topLeague, entry.second.LeagueIndex());
  for (size_t i = 0; i < characterBarMap.size() && i < characterVisualBarList.size(); ++i) {
    if (characterBarMap[i].second.LeagueIndex() != topLeague) continue;
    const auto& bar = characterVisualBarList[i];
    if (!bar) continue;
    auto owner = bar->gameObject()->GetComponentInChildren<UITransitionOwner>(true);
    auto* effect = owner ? owner->TransitionEffect() : nullptr;
    if (!effect) continue;
    Engine::Ptr<UITransitionOwner> held = owner;
    currentSequence.Join(Extensions::DOPlay(*effect, 1.0f, shineCharacterBarTime)
                             .SetDelay(shineCharacterBarTime / 10.0f * static_cast<float>(i))
                             .OnStart([held] {
                               if (held) held->gameObject()->SetActive(true);
                             })
                             .OnComplete([held] {
                               if (held) held->gameObject()->SetActive(false);
                             }));
  }
  auto sequence = currentSequence;
  sequence.Play();
  co_await sequence;
  if (life.expired()) co_return;
  ListenToCatcher(false);
}

Engine::Routine LeaderboardCondumableItem_MainUI::ScrollToCharacterPart(std::weak_ptr<bool> life) {
  currentSequence = Engine::Tweening::DOTween::Sequence();
  ListenToCatcher(true);
  if (auto scroll = ScrollToPlayer(scrollToPlayerTime, Engine::Tweening::Ease::InOutQuart); scroll.IsActive()) currentSequence.Append(scroll);
  auto sequence = currentSequence;
  sequence.Play();
  co_await sequence;
  if (life.expired()) co_return;
  // Every position: the bars left outside the viewport go back to the pool.
  RedrawCharacterBars(0, static_cast<int>(characterBarList.size()));
  ListenToCatcher(false);
}

}  // namespace Features::Leaderboard::ConsumableItems::UI
