#pragma once
// The game's reward window: the player's avatar, place and nickname and the items the place pays,
// with a collect button, or a continue button when the place pays nothing. A tap plays a short
// collect effect, asks to be hidden and then hands the items to the creator.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Features/LeaderBoard/ConsumableItems/Data/ConsumableItemSaveData.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/CharacterBarRewardView.h"
#include "game/Features/LeaderBoard/Foundation/UI/GenericRewardUI.h"

namespace Features::Leaderboard::ConsumableItems::UI {

class RewardView : public CharacterBarRewardView {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> cratedViewCanvasGroup;
  void Init(::Core::ConsumableItems::ConsumableItem* rewardItem) override;
  void Rebuild();
  void SetViewAlpha(float alpha);
};

class LeaderboardConsumableItem_RewardUI
    : public Foundation::UI::GenericRewardUI<Foundation::Data::IconLeaderboardCharacterData, ConsumableItemList, uint64_t> {
 public:
  Engine::Ptr<Engine::UI::Button> collectButton;
  Engine::Ptr<Engine::UI::Button> continueButton;
  Engine::Ptr<Engine::UI::Image> characterImage;
  Engine::Ptr<Engine::UI::Text> placeText;
  Engine::Ptr<Engine::UI::Text> nicknameText;
  Engine::Ptr<Engine::UI::RectTransform> rewardContent;
  Engine::Ptr<Engine::UI::RectTransform> rewardViewParent;
  // A template whose root carries a RewardView.
  Engine::Template rewardViewTemplate;
  float collectAnimationTime = 2.0f;
  std::vector<Engine::Ptr<RewardView>> rewardViews;
  // Raised when the collect effect has ended, before the items are handed over.
  Engine::Event<> OnHideRequest;

  ~LeaderboardConsumableItem_RewardUI() override;
  void Init(Work* data, const Foundation::Data::IconLeaderboardCharacterData& character, Foundation::RewardHandle::GenericRewardHandler* handler,
            const ConsumableItemList& rewardOfPlace, std::function<void(const ConsumableItemList&)> callback) override;
  void Show() override;

  void RedrawCharacterImage(std::shared_ptr<const Engine::Rendering::Sprite> sprite);
  void RedrawPlaceText(int place);
  void RedrawNicknameText(const std::string& nickname);
  void CreateReward(const ConsumableItemList& rewardOfPlace);
  void OnContinueClick();

 private:
  void StopListening();
  Engine::SubscriptionId collect_ = 0, continue_ = 0;
  bool collecting_ = false;
};

}  // namespace Features::Leaderboard::ConsumableItems::UI
