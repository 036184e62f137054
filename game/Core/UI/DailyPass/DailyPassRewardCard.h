#pragma once
// The reward cards of the daily pass's views: a card made from the item's icon template under a
// slot, the next-reward card that is kept while the next reward's template stays the same, and
// the three layout passes a freshly filled slot gets.
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"
#include "game/Core/UI/Items/Context.h"

namespace Core::UI::DailyPass {

// None (with a log line) when the item or its template gives no card.
Engine::Ptr<ConsumableItems::ConsumableItemUI> SpawnRewardCard(::Core::ConsumableItems::ConsumableItem* item,
                                                               Engine::Transform* parent, const ConsumableItems::Context& context);

// Rebuilds the slot's layout now and twice more, 0.1 s apart on real time.
void RebuildLayoutThreeTimes(Engine::UI::RectTransform* slot);

struct NextRewardCard {
  Engine::Ptr<ConsumableItems::ConsumableItemUI> card;
  Engine::Template madeFrom;

  // Replaces the card unless it was made from the item's template; true when it made one.
  bool Refresh(::Core::ConsumableItems::ConsumableItem* item, Engine::Transform* parent, const ConsumableItems::Context& context);
};

}  // namespace Core::UI::DailyPass
