#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardConsumableItem_RewardUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Core/UI/Items/ConsumableItemParticleHelper.h"
#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"
#include "game/Extensions/Extensions.h"

namespace Features::Leaderboard::ConsumableItems::UI {

void RewardView::Init(::Core::ConsumableItems::ConsumableItem* rewardItem) {
  item = rewardItem;
  ::Core::UI::ConsumableItems::ConsumableItemViewBuilder builder;
  builder.Construct(rewardItem, consumableItemViewTemplate, ViewParent()).WithGlow();
  createdView = builder.itemView;
  cratedViewCanvasGroup = createdView ? createdView->gameObject()->GetComponent<Engine::UI::CanvasGroup>() : Engine::Ptr<Engine::UI::CanvasGroup>();
  if (createdView && !cratedViewCanvasGroup) cratedViewCanvasGroup = createdView->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
}

void RewardView::Rebuild() {
  if (createdView) createdView->Rebuild(false);
}

void RewardView::SetViewAlpha(float alpha) {
  if (cratedViewCanvasGroup) cratedViewCanvasGroup->SetAlpha(alpha);
}

LeaderboardConsumableItem_RewardUI::~LeaderboardConsumableItem_RewardUI() { StopListening(); }

void LeaderboardConsumableItem_RewardUI::StopListening() {
  if (collectButton && collect_) collectButton->onClick.RemoveListener(collect_);
  if (continueButton && continue_) continueButton->onClick.RemoveListener(continue_);
  collect_ = continue_ = 0;
}

void LeaderboardConsumableItem_RewardUI::Init(Work* data, const Foundation::Data::IconLeaderboardCharacterData& character,
                                              Foundation::RewardHandle::GenericRewardHandler* handler, const ConsumableItemList& rewardOfPlace,
                                              std::function<void(const ConsumableItemList&)> callback) {
  GenericRewardUI::Init(data, character, handler, rewardOfPlace, std::move(callback));
  StopListening();
  if (collectButton) collect_ = collectButton->onClick.AddListener([this] { OnContinueClick(); });
  if (continueButton) continue_ = continueButton->onClick.AddListener([this] { OnContinueClick(); });
  collecting_ = false;
  const bool hasItems = !rewardOfPlace.empty();
  if (collectButton) {
    collectButton->gameObject()->SetActive(hasItems);
    collectButton->SetInteractable(true);
  }
  if (continueButton) {
    continueButton->gameObject()->SetActive(!hasItems);
    continueButton->SetInteractable(true);
  }
  RedrawCharacterImage(character.characterIcon);
  int place = 0;
  if (data) {
    const auto& list = data->leaderboardCharacterData;
    place = static_cast<int>(std::find(list.begin(), list.end(), character) - list.begin()) + 1;
  }
  RedrawPlaceText(place);
  RedrawNicknameText(character.nickname);
  CreateReward(rewardOfPlace);
}

void LeaderboardConsumableItem_RewardUI::Show() {
  GenericRewardUI::Show();
  for (const auto& view : rewardViews)
    if (view) view->Rebuild();
}

void LeaderboardConsumableItem_RewardUI::RedrawCharacterImage(std::shared_ptr<const Engine::Rendering::Sprite> sprite) {
  if (characterImage) characterImage->SetSprite(std::move(sprite));
}

void LeaderboardConsumableItem_RewardUI::RedrawPlaceText(int place) {
  if (placeText) placeText->SetText(std::to_string(place));
}

void LeaderboardConsumableItem_RewardUI::RedrawNicknameText(const std::string& nickname) {
  if (nicknameText) nicknameText->SetText(nickname);
}

void LeaderboardConsumableItem_RewardUI::CreateReward(const ConsumableItemList& rewardOfPlace) {
  if (rewardContent) rewardContent->gameObject()->SetActive(!rewardOfPlace.empty());
  Engine::Transform* parent = rewardViewParent ? static_cast<Engine::Transform*>(rewardViewParent.get()) : transform();
  Extensions::DestroyAllChild(parent);
  rewardViews.clear();
  for (auto* rewardItem : rewardOfPlace)
    if (auto view = Engine::Instantiate<RewardView>(rewardViewTemplate, parent)) {
      view->Init(rewardItem);
      rewardViews.push_back(view);
    }
}

void LeaderboardConsumableItem_RewardUI::OnContinueClick() {
  // A second tap does nothing.
  if (collecting_) return;
  collecting_ = true;
  if (collectButton) collectButton->SetInteractable(false);
  if (continueButton) continueButton->SetInteractable(false);
  for (const auto& view : rewardViews) {
    if (!view) continue;
    Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemParticleHelper> particles;
    if (view->TryGetItemHelper(particles)) particles->SetEnabled(true);
    view->SetViewAlpha(0.0f);
  }
  std::weak_ptr<bool> self = alive_;
  Engine::Tweening::DOVirtual::DelayedCall(rewardViews.empty() ? 0.0f : collectAnimationTime, [this, self] {
    if (self.expired()) return;
    for (const auto& view : rewardViews)
      if (view) view->SetViewAlpha(1.0f);
    const ConsumableItemList items = reward;
    auto callback = onRewardProcessCallback;
    OnHideRequest.Invoke();
    if (callback) callback(items);
  }, true);
}

}  // namespace Features::Leaderboard::ConsumableItems::UI
