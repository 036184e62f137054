#pragma once
// What the offer windows and bars do to their whole list of item cards.
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/UI/Items/ConsumableItemView.h"

namespace Core::UI::ConsumableItems {

using ConsumableItemViews = std::vector<Engine::Ptr<ConsumableItemView>>;

// Destroys the cards, the last first, and empties the list.
void DestroyViews(ConsumableItemViews& views);
void RebuildViews(const ConsumableItemViews& views, bool disableLayout = false);
// The purchase effect of every card that has a particle helper.
void EnableParticles(const ConsumableItemViews& views);

}  // namespace Core::UI::ConsumableItems
