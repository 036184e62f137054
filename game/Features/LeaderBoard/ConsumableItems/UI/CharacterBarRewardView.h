#pragma once
// One consumable item of a bar's reward, built as an item card without its small icons; the
// player's variant shows it with the glow.
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Features/LeaderBoard/Foundation/UI/GenericRewardBar.h"

namespace Features::Leaderboard::ConsumableItems::UI {

class CharacterBarRewardView : public Foundation::UI::GenericRewardBar<::Core::ConsumableItems::ConsumableItem*> {
 public:
  Engine::Template consumableItemViewTemplate;
  Engine::Ptr<Engine::UI::RectTransform> consumableItemViewParent;
  Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemView> createdView;
  ::Core::ConsumableItems::ConsumableItem* item = nullptr;

  void Init(::Core::ConsumableItems::ConsumableItem* rewardItem) override;

  template <class T>
  bool TryGetItemHelper(Engine::Ptr<T>& result) const {
    return createdView && createdView->TryGetItemHelper(result);
  }

 protected:
  Engine::Transform* ViewParent() const;
};

class PlayerBarRewardView : public CharacterBarRewardView {
 public:
  void Init(::Core::ConsumableItems::ConsumableItem* rewardItem) override;
};

}  // namespace Features::Leaderboard::ConsumableItems::UI
