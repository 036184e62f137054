#include "game/Features/LeaderBoard/ConsumableItems/UI/Helpers/PlayerOnScreenBar.h"

#include <algorithm>

#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"

namespace Features::Leaderboard::ConsumableItems::UI::Helpers {

PlayerOnScreenBar::~PlayerOnScreenBar() { StopListening(); }

void PlayerOnScreenBar::ManualAwake() {
  if (clickCatcher && !click_) click_ = clickCatcher->onClick.AddListener([this] { OnClickedToBar(); });
  if (auto* window = consumableItemMainUI.get(); window && !inited_) {
    inited_ = window->OnInited.Add([this](auto*, const auto&, ConsumableItemsWork* data) { ReInitBar(data); });
    redrawn_ = window->OnRedrawedCharacterBars.Add([this](auto*, ConsumableItemsWork* data) { ReInitBar(data); });
  }
}

void PlayerOnScreenBar::StopListening() {
  if (clickCatcher && click_) clickCatcher->onClick.RemoveListener(click_);
  if (auto* window = consumableItemMainUI.get()) {
    if (inited_) window->OnInited.Remove(inited_);
    if (redrawn_) window->OnRedrawedCharacterBars.Remove(redrawn_);
  }
  click_ = inited_ = redrawn_ = 0;
}

void PlayerOnScreenBar::ReInitBar(ConsumableItemsWork* data) {
  if (!data) return;
  const auto& list = data->leaderboardCharacterData;
  const size_t i = static_cast<size_t>(std::find(list.begin(), list.end(), data->playerData) - list.begin());
  const auto* goal = data->FindGoal(data->playerData);
  Init(std::make_shared<const BarData>(i < data->rewardsList.size() ? data->rewardsList[i] : ConsumableItemList{}, data->playerData,
                                       goal ? goal->Value : 0, i < data->leagueList.size() ? data->leagueList[i] : 0, true,
                                       static_cast<int>(i) + 1));
}

void PlayerOnScreenBar::RedrawLeague(Sprite leagueBarMark, Sprite leagueCharacterIconBG, Sprite leagueCharacterIconFG, Sprite, Sprite, Sprite,
                                     Sprite) {
  if (barMark) barMark->SetSprite(std::move(leagueBarMark));
  if (characterIconBG) characterIconBG->SetSprite(std::move(leagueCharacterIconBG));
  if (characterIconFG) characterIconFG->SetSprite(std::move(leagueCharacterIconFG));
}

void PlayerOnScreenBar::OnClickedToBar() {
  auto* window = consumableItemMainUI.get();
  if (!window) return;
  // 3000 units of scroll per second.
  if (auto tween = window->ScrollToPlayer(3000.0f, Engine::Tweening::Ease::OutQuart); tween.IsActive()) tween.SetSpeedBased(true);
}

void PlayerBarIconChanger::Awake() {
  if (!consumableItemCharacterBar) consumableItemCharacterBar = gameObject()->GetComponent<ConsumableItemCharacterBar>();
  if (!iconChangerBySkinType) iconChangerBySkinType = gameObject()->GetComponent<IconChangerBySkinType>();
  if (consumableItemCharacterBar) change_ = consumableItemCharacterBar->OnCharacterDataChange.Add([this](const auto&) { Refresh(); });
}

void PlayerBarIconChanger::Refresh() {
  if (consumableItemCharacterBar && consumableItemCharacterBar->IsPlayerBar() && iconChangerBySkinType) iconChangerBySkinType->UpdateIcon();
}

void PlayerBarIconChanger::OnDestroy() {
  if (consumableItemCharacterBar && change_) consumableItemCharacterBar->OnCharacterDataChange.Remove(change_);
  change_ = 0;
}

void PlayerBarOnEnableScaler::Awake() {
  if (!consumableItemCharacterBar) consumableItemCharacterBar = gameObject()->GetComponent<ConsumableItemCharacterBar>();
  if (consumableItemCharacterBar) change_ = consumableItemCharacterBar->OnCharacterDataChange.Add([this](const auto&) { PlayAnimation(); });
  OnEnableScaleAnim::Awake();
}

void PlayerBarOnEnableScaler::PlayAnimation() {
  if (consumableItemCharacterBar && consumableItemCharacterBar->IsPlayerBar()) {
    OnEnableScaleAnim::PlayAnimation();
    return;
  }
  if (scaleTween.IsActive()) scaleTween.Complete();
  transform()->SetLocalScale(defaultScale);
}

void PlayerBarOnEnableScaler::OnDestroy() {
  if (consumableItemCharacterBar && change_) consumableItemCharacterBar->OnCharacterDataChange.Remove(change_);
  change_ = 0;
}

}  // namespace Features::Leaderboard::ConsumableItems::UI::Helpers
