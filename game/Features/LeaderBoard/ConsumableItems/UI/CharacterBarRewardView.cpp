#include "game/Features/LeaderBoard/ConsumableItems/UI/CharacterBarRewardView.h"

#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"

namespace Features::Leaderboard::ConsumableItems::UI {

using ::Core::UI::ConsumableItems::ConsumableItemViewBuilder;

Engine::Transform* CharacterBarRewardView::ViewParent() const {
  return consumableItemViewParent ? static_cast<Engine::Transform*>(consumableItemViewParent.get()) : transform();
}

void CharacterBarRewardView::Init(::Core::ConsumableItems::ConsumableItem* rewardItem) {
  item = rewardItem;
  ConsumableItemViewBuilder builder;
  builder.Construct(rewardItem, consumableItemViewTemplate, ViewParent()).WithoutCurrencyIcon().WithoutSkinIcon().WithoutTimerIcon();
  createdView = builder.itemView;
}

void PlayerBarRewardView::Init(::Core::ConsumableItems::ConsumableItem* rewardItem) {
  item = rewardItem;
  ConsumableItemViewBuilder builder;
  builder.Construct(rewardItem, consumableItemViewTemplate, ViewParent()).WithGlow().WithoutCurrencyIcon().WithoutSkinIcon().WithoutTimerIcon();
  createdView = builder.itemView;
}

}  // namespace Features::Leaderboard::ConsumableItems::UI
