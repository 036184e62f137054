#include "game/Features/LeaderBoard/ConsumableItems/UI/ConsumableItemCharacterBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Services/Service.h"

namespace Features::Leaderboard::ConsumableItems::UI {

namespace {
void Put(const Engine::Ptr<Engine::UI::Image>& image, Sprite sprite) {
  if (image) image->SetSprite(std::move(sprite));
}
bool SameItem(const ::Core::ConsumableItems::ConsumableItem* a, const ::Core::ConsumableItems::ConsumableItem* b) {
  return a == b || (a && b && a->Equals(*b));
}
}  // namespace

void ConsumableItemCharacterBar::Init(std::shared_ptr<const BarData> data) {
  GenericCharacterBar::Init(data);
  if (auto* service = ::Infrastructure::Services::Service::Find<Foundation::Core::LeaderboardService>()) leaderboardService = service;
  DestroyRewardsUI();
  SpawnRewardsUI(data->reward);
  RedrawNickname(data->characterData.nickname);
  RedrawIcon(data->characterData.characterIcon);
  RedrawPlace(data->characterPlace);
  RedrawLeagueOf(data->currentLeagueIndex);
  RedrawGoal(data->goalProgress, nullptr);
  RedrawPlayerBar(data->isPlayer);
  OnCharacterDataChange.Invoke(*data);
}

void ConsumableItemCharacterBar::Reinit(std::shared_ptr<const BarData> data) {
  if (!data || data == barData) return;
  const BarData* old = barData.get();
  if (!old) {
    Init(std::move(data));
    return;
  }
  // A list that only adds items keeps the drawn views.
  const bool lost = std::any_of(old->reward.begin(), old->reward.end(), [&](auto* drawn) {
    return std::none_of(data->reward.begin(), data->reward.end(), [&](auto* item) { return SameItem(drawn, item); });
  });
  if (lost) {
    DestroyRewardsUI();
    SpawnRewardsUI(data->reward);
  }
  if (!(old->characterData == data->characterData)) {
    RedrawNickname(data->characterData.nickname);
    RedrawIcon(data->characterData.characterIcon);
  }
  if (old->characterPlace != data->characterPlace) RedrawPlace(data->characterPlace);
  if (old->currentLeagueIndex != data->currentLeagueIndex) RedrawLeagueOf(data->currentLeagueIndex);
  if (old->goalProgress != data->goalProgress) RedrawGoal(data->goalProgress, nullptr);
  if (old->isPlayer != data->isPlayer) RedrawPlayerBar(data->isPlayer);
  barData = std::move(data);
  OnCharacterDataChange.Invoke(*barData);
}

void ConsumableItemCharacterBar::RedrawGoal(uint64_t goalProgress, Sprite icon) {
  GenericCharacterBar::RedrawGoal(goalProgress, std::move(icon));
  if (goalValueText) goalValueText->SetText(SimpleTypeExtentions::FormatToBigNumber(goalProgress));
}

void ConsumableItemCharacterBar::RedrawPlayerBar(bool isPlayer) {
  for (const auto& rect : onPlayerBarEnableObjects)
    if (rect) rect->gameObject()->SetActive(isPlayer);
  for (const auto& rect : onPlayerBarDisableObjects)
    if (rect) rect->gameObject()->SetActive(!isPlayer);
}

void ConsumableItemCharacterBar::SpawnRewardsUI(const ConsumableItemList& rewards) {
  Engine::Transform* parent = rewardParrent ? static_cast<Engine::Transform*>(rewardParrent.get()) : transform();
  for (auto* item : rewards) {
    if (auto view = Engine::Instantiate<CharacterBarRewardView>(rewardBarTemplate, parent)) {
      view->Init(item);
      spawnedRewardsUI.push_back(view);
    }
    // No separator after the last item (or an item that is the same item as the last).
    if (SameItem(item, rewards.back())) continue;
    if (auto separator = Engine::Instantiate<Foundation::UI::Helpers::RewardBarSeparator>(separatorTemplate, parent)) {
      separator->Init(separatorColor);
      spawnedRewardUISeparators.push_back(separator);
    }
  }
}

void ConsumableItemCharacterBar::DestroyRewardsUI() {
  for (const auto& view : spawnedRewardsUI)
    if (view) Engine::Object::Destroy(view->gameObject());
  for (const auto& separator : spawnedRewardUISeparators)
    if (separator) Engine::Object::Destroy(separator->gameObject());
  spawnedRewardsUI.clear();
  spawnedRewardUISeparators.clear();
}

void ConsumableItemCharacterBar::RedrawNickname(const std::string& nickname) {
  if (characterNick) characterNick->SetText(nickname);
}

void ConsumableItemCharacterBar::RedrawPlace(int place) {
  if (placeText) placeText->SetText(std::to_string(place));
}

void ConsumableItemCharacterBar::RedrawIcon(Sprite icon) { Put(characterIcon, std::move(icon)); }

void ConsumableItemCharacterBar::RedrawLeague(Sprite leagueBarMark, Sprite leagueCharacterIconBG, Sprite leagueCharacterIconFG, Sprite leagueBarBG,
                                              Sprite playerLeagueBarBG, Sprite leagueGoalBG, Sprite leagueRewardBG) {
  Put(barMark, std::move(leagueBarMark));
  Put(characterIconBG, std::move(leagueCharacterIconBG));
  Put(characterIconFG, std::move(leagueCharacterIconFG));
  Put(barBG, std::move(leagueBarBG));
  Put(playerBarBG, std::move(playerLeagueBarBG));
  Put(goalBG, std::move(leagueGoalBG));
  Put(rewardBG, std::move(leagueRewardBG));
}

void ConsumableItemCharacterBar::RedrawLeagueOf(int leagueIndex) {
  const auto* leagues = leaderboardService ? leaderboardService->LeaderboardLeagueData() : nullptr;
  if (!leagues) {
    RedrawLeague(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return;
  }
  RedrawLeague(leagues->GetLeagueMarkIcon(leagueIndex), leagues->GetLeagueIconBG(leagueIndex), leagues->GetLeagueIconFG(leagueIndex),
               leagues->GetLeagueBarBG(leagueIndex), leagues->GetPlayerLeagueBarBG(leagueIndex), leagues->GetLeagueGoalBG(leagueIndex),
               leagues->GetLeagueRewardBG(leagueIndex));
}

}  // namespace Features::Leaderboard::ConsumableItems::UI
