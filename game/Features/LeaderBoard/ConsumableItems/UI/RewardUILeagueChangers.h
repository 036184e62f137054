#pragma once
// Parts of the reward window that follow the league of the rewarded place: one switches its own
// object, the other its image; a league no settings part names changes nothing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardConsumableItem_RewardUI.h"

namespace Features::Leaderboard::ConsumableItems::UI {

template <class TPart>
class RewardUILeagueChanger : public Engine::Behaviour {
 public:
  Engine::Ptr<LeaderboardConsumableItem_RewardUI> rewardUI;
  std::vector<TPart> settings;

 protected:
  void Awake() override {
    if (rewardUI)
      inited_ = rewardUI->OnInited.Add([this](ConsumableItemsWork* data, const Foundation::Data::IconLeaderboardCharacterData& character, auto*,
                                              const ConsumableItemList&) { OnInited(data, character); });
  }
  void OnDestroy() override {
    if (rewardUI && inited_) rewardUI->OnInited.Remove(inited_);
    inited_ = 0;
  }
  virtual void Apply(const TPart& part) = 0;

 private:
  void OnInited(ConsumableItemsWork* data, const Foundation::Data::IconLeaderboardCharacterData& character) {
    if (!data) return;
    const auto& list = data->leaderboardCharacterData;
    const size_t i = static_cast<size_t>(std::find(list.begin(), list.end(), character) - list.begin());
    if (i >= data->leagueList.size()) return;
    const int league = data->leagueList[i];
    for (const auto& part : settings)
      if (part.league == league) {
        Apply(part);
        return;
      }
  }
  Engine::SubscriptionId inited_ = 0;
};

struct LeagueEnableSettingsPart {
  int league = 0;
  bool isEnable = true;
};

class RewardUILeagueEnableChanger : public RewardUILeagueChanger<LeagueEnableSettingsPart> {
 public:
  using SettingsPart = LeagueEnableSettingsPart;

 protected:
  void Apply(const SettingsPart& part) override { gameObject()->SetActive(part.isEnable); }
};

struct LeagueIconSettingsPart {
  int league = 0;
  std::shared_ptr<const Engine::Rendering::Sprite> sprite;
};

class RewardUILeagueIconChanger : public RewardUILeagueChanger<LeagueIconSettingsPart> {
 public:
  using SettingsPart = LeagueIconSettingsPart;
  Engine::Ptr<Engine::UI::Image> image;

 protected:
  void Apply(const SettingsPart& part) override {
    if (!image) image = gameObject()->GetComponent<Engine::UI::Image>();
    if (image) image->SetSprite(part.sprite);
  }
};

}  // namespace Features::Leaderboard::ConsumableItems::UI
